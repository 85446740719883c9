#pragma once
// The card menu panel areaMenuList_list (the root's areaMenuList): closed on "none", open on
// "active" with its OK button and a new menu base, and "insect", where nothing runs. It also keeps
// the addCard form installed last, which outlives the menu bases and lists that install it.
#include "menus/add_card.h"
#include "platform/clip.h"

namespace menus {

class MenuBase;

class MenuPanel : public platform::Clip {
public:
    explicit MenuPanel(platform::ClipInit init);
    // What its behaviour reaches by fixed names, checked when the library is validated.
    static platform::FixedNames fixedNames();

    // The menu base while the panel is open; null otherwise.
    [[nodiscard]] MenuBase* menuBase() const;
    // The OK button, which closes the panel, while the panel is open; null otherwise.
    [[nodiscard]] platform::DisplayObject* closeControl() const;

    AddCardForm addCardForm;  // the form of addCard installed last; empty until the first install

private:
    struct Names;
    void enterActive();  // wires the OK button; the new menu base then runs its opening step
    void okTapped();
};

// The card menu panel of the application that `anyClip` is on; ChildNotFound when the screen on
// show has none.
MenuPanel& menuPanel(const platform::DisplayObject& anyClip);

}  // namespace menus
