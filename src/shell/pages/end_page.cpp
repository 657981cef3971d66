#include "shell/pages/end_page.h"

#include "shell/recipe.h"

namespace shell {

EndPage::EndPage(Recipe& root) : Page(root, "shell/menus#end") {
    scope_.onPress(view_.child("playag_btn"), [this] { root_.goTo("startPage"); });
}

}  // namespace shell
