#include "shell/pages/end_page.h"

#include <utility>

#include "factory/savings.h"
#include "shell/recipe.h"

namespace shell {

EndPage::EndPage(Recipe& root) : Page(root, "shell/menus#end") {
    scope_.onPress(view_.child("playag_btn"), [this] { leaveFor("startPage"); });
    scope_.onClick(view_.child("exit_btn"), [this] { leaveFor("levelPage"); });
}

/// After the factory's last level, the next factory game starts again from its first.
void EndPage::leaveFor(std::string_view label) {
    if (std::exchange(root_.state().factoryVisit.finished, false)) factory::Savings::erase(services_.device.stores());
    root_.goTo(label);
}

}  // namespace shell
