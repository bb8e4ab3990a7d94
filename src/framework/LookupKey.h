#pragma once
// F3 in an entry edit clicks the edit's lookup button. A read-only edit takes no lookup: its value is
// not to change, so F3 there does nothing, in every window.

class QKeyEvent;
class QLineEdit;

namespace ui {
class SpeedButton;
}

/// The state of the lookup button that F3 heeds.
enum class LookupButtonState {
    Any,     ///< clicks the button whatever its state
    Enabled, ///< clicks it only while it is enabled
};

/// F3 without modifiers in `edit` clicks `button` as `heed` says, and does nothing while the edit is
/// read-only. True when the key was that F3: the edit consumes it either way.
bool clickLookupOnF3(const QKeyEvent* event, const QLineEdit* edit, ui::SpeedButton* button,
                     LookupButtonState heed);
