/*
 * Wires each label named in the table so that a left press opens its site's address in the
 * browser.
 */
#include "promo/LinkLabels.h"

#include "config/Addresses.h"
#include "platform/Shell.h"
#include "ui/controls/TransLabel.h"

#include <utility>

namespace promo {

namespace {

using config::addresses::Site;

constexpr std::pair<const char*, Site> links[] = {
    { "透明标签1", Site::Portal },
    { "透明标签6", Site::Trading },
    { "透明标签8", Site::Home },
    { "透明标签9", Site::Forum },
};

}

void connect_link_labels(ui::ControlTree& tree)
{
    for (auto [label, site] : links) {
        // Looked up once and copied into the handler, which every press then reuses.
        const std::string address = config::addresses::site(site);
        tree.get<ui::TransLabel>(label).signal_left_press().connect(
            [address] { platform::open_in_browser(address); });
    }
}

}
