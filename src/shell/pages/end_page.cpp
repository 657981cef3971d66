#include "shell/pages/end_page.h"

#include <utility>

#include "factory/savings.h"
#include "shell/recipe.h"

namespace shell {

EndPage::EndPage(Recipe& root) : Page(root, "shell/menus#end") {
    scope_.onPress(view_.child("playag_btn"), [this] {
        if (std::exchange(root_.state().factoryVisit.finished, false))
            factory::Savings::erase(services_.device.stores());
        root_.goTo("startPage");
    });
}

}  // namespace shell
