#pragma once
// Opens and closes a window: opening activates the window's object, closing deactivates it,
// and each tells its listeners. Opening an open window or closing a closed one does nothing.
// Nothing here depends on the time scale, so windows work while the game is paused.
//
// One rule for taps while a window moves: while any of its sliding parts (panels, header,
// tab) is tweening, the window takes no tap and no key. Its buttons neither go down nor
// sound, so a tap during a slide is never taken and then lost; the player taps again once
// the window rests. It also means a list that chose a panel takes no second choice before
// that panel is in.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/ui_event.h"

namespace gb {

class Button;

class WindowControl : public Component {
public:
    // The window's name is what its buttons are bound under ("NAME.Open"); by default the object's name.
    explicit WindowControl(std::string window_name = {});

    std::string window_name() const;
    void open();
    void close();
    // Deactivating the window's object by hand also closes it, silently.
    bool is_open() const;

    UiEvent& on_open() { return on_open_; }
    UiEvent& on_close() { return on_close_; }

    // Makes a click of the button open or close the window, bound as "NAME.Open" or "NAME.Close".
    void add_open_button(Button& button);
    void add_close_button(Button& button);

    // A part whose tweens make the window slide; registered once, when the window is built.
    void add_sliding_part(Object& part);
    bool sliding() const;

    void Awake() override;

private:
    std::string window_name_;
    bool open_ = false;
    bool known_ = false;  // open_ has been read from the object
    UiEvent on_open_;
    UiEvent on_close_;
    std::vector<const Object*> sliding_parts_;
};

// Whether the object sits in a window that is sliding, and so takes no press.
bool window_sliding(Object* object);

}  // namespace gb
