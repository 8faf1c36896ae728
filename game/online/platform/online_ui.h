#pragma once
// What the ads and purchase services show on the screen controller: the network-busy indicator
// and toasts. Nothing happens while no screen controller can be had (shut-down).

#include <string>

namespace korvane::online_ui {

void SetBusy(bool busy);
void ShowToast(const std::string& text, bool stack);

} // namespace korvane::online_ui
