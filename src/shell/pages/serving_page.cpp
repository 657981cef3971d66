/*
 * Hosts the serving game on a career that lives in the root's state, so progress carries over from
 * one page to the next.
 */
#include "shell/pages/serving_page.h"

#include "shell/recipe.h"

namespace shell {
namespace {

// Creates the career on the first visit only.
serving::Career& careerOf(Recipe& root) {
    auto& career = root.state().servingCareer;
    if (!career) career.emplace(root.services().progress.store());
    return *career;
}

}  // namespace

ServingPage::ServingPage(Recipe& root)
    : Page(root, "serving/shop#page"),
      game_(services_, careerOf(root), scope_, view_.child("cont_mc"), view_.child("mute_mc")) {}

}  // namespace shell
