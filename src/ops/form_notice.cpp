/*
 * Shows the text in a modal with an OK button and the program's title; the answer is ignored.
 */
#include "form_notice.h"

namespace skua {

void ShowFormNotice(StationContext& ctx, std::string text) {
    ctx.ports.dialogs.Ask({std::move(text), kAppTitle, DialogButtons::Ok, DialogIcon::None});
}

}  // namespace skua
