/*
 * Builds a screen as a child of the root's clip and takes it down again. Closing the scope first
 * ensures that nothing it owns runs on a removed clip.
 */
#include "shell/page.h"

#include "shell/recipe.h"

namespace shell {

Page::Page(Recipe& root, std::string_view document, const engine::Params& params)
    : root_(root),
      services_(root.services()),
      view_(root.view().addClip(document, params)),
      scope_(services_.stage),
      held_(view_.shared_from_this()) {
    root.view().insert(view_, 0);
    if (view_.find("mute_mc")) services_.sound.attachButton(scope_, view_.clip("mute_mc"));
}

void Page::close() {
    scope_.close();
    view_.remove();
}

}  // namespace shell
