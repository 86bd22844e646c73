#pragma once

#include "ui/layout/ControlTree.h"

namespace promo {

// The four labels of the bottom band: the left button going down on one opens its site
// in the default browser.
void connect_link_labels(ui::ControlTree& tree);

}
