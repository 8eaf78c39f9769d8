// The choice handlers and the double clicks that empty the code fields, one for each control.
#include "linkages/lipre_window.h"

#include <utility>

namespace tirvo {

// Each choice handler only forwards its structure number to choose. The numbers are those of
// LinkageStructure::number, so button 11 chooses the structure captioned "10.".
void Tf_lipre::RadioButton1Click() {
    choose(1);
}
void Tf_lipre::RadioButton2Click() {
    choose(2);
}
void Tf_lipre::RadioButton3Click() {
    choose(3);
}
void Tf_lipre::RadioButton4Click() {
    choose(4);
}
void Tf_lipre::RadioButton5Click() {
    choose(5);
}
void Tf_lipre::RadioButton6Click() {
    choose(6);
}
void Tf_lipre::RadioButton7Click() {
    choose(7);
}
void Tf_lipre::RadioButton8Click() {
    choose(8);
}
void Tf_lipre::RadioButton9Click() {
    choose(9);
}
void Tf_lipre::RadioButton11Click() {
    choose(11);
}
void Tf_lipre::RadioButton12Click() {
    choose(12);
}
void Tf_lipre::RadioButton13Click() {
    choose(13);
}

// Each double-click handler passes its field's name to emptyField. The names are the codeFields of
// the structure table: pe, then the structure number, then the position, so pe123 is the third
// field of structure 12.
void Tf_lipre::pe11DblClick() {
    emptyField("pe11");
}
void Tf_lipre::pe12DblClick() {
    emptyField("pe12");
}
void Tf_lipre::pe21DblClick() {
    emptyField("pe21");
}
void Tf_lipre::pe22DblClick() {
    emptyField("pe22");
}
void Tf_lipre::pe31DblClick() {
    emptyField("pe31");
}
void Tf_lipre::pe32DblClick() {
    emptyField("pe32");
}
void Tf_lipre::pe33DblClick() {
    emptyField("pe33");
}
void Tf_lipre::pe41DblClick() {
    emptyField("pe41");
}
void Tf_lipre::pe42DblClick() {
    emptyField("pe42");
}
void Tf_lipre::pe43DblClick() {
    emptyField("pe43");
}
void Tf_lipre::pe51DblClick() {
    emptyField("pe51");
}
void Tf_lipre::pe52DblClick() {
    emptyField("pe52");
}
void Tf_lipre::pe53DblClick() {
    emptyField("pe53");
}
void Tf_lipre::pe54DblClick() {
    emptyField("pe54");
}
void Tf_lipre::pe61DblClick() {
    emptyField("pe61");
}
void Tf_lipre::pe62DblClick() {
    emptyField("pe62");
}
void Tf_lipre::pe63DblClick() {
    emptyField("pe63");
}
void Tf_lipre::pe71DblClick() {
    emptyField("pe71");
}
void Tf_lipre::pe72DblClick() {
    emptyField("pe72");
}
void Tf_lipre::pe73DblClick() {
    emptyField("pe73");
}
void Tf_lipre::pe74DblClick() {
    emptyField("pe74");
}
void Tf_lipre::pe81DblClick() {
    emptyField("pe81");
}
void Tf_lipre::pe82DblClick() {
    emptyField("pe82");
}
void Tf_lipre::pe83DblClick() {
    emptyField("pe83");
}
void Tf_lipre::pe91DblClick() {
    emptyField("pe91");
}
void Tf_lipre::pe92DblClick() {
    emptyField("pe92");
}
void Tf_lipre::pe93DblClick() {
    emptyField("pe93");
}
// Structure 11's fields carry 111 to 114, following its number rather than its caption "10.".
void Tf_lipre::pe111DblClick() {
    emptyField("pe111");
}
void Tf_lipre::pe112DblClick() {
    emptyField("pe112");
}
void Tf_lipre::pe113DblClick() {
    emptyField("pe113");
}
void Tf_lipre::pe114DblClick() {
    emptyField("pe114");
}
void Tf_lipre::pe121DblClick() {
    emptyField("pe121");
}
void Tf_lipre::pe122DblClick() {
    emptyField("pe122");
}
void Tf_lipre::pe123DblClick() {
    emptyField("pe123");
}
void Tf_lipre::pe124DblClick() {
    emptyField("pe124");
}
void Tf_lipre::pe131DblClick() {
    emptyField("pe131");
}
void Tf_lipre::pe132DblClick() {
    emptyField("pe132");
}
void Tf_lipre::pe133DblClick() {
    emptyField("pe133");
}
void Tf_lipre::pe134DblClick() {
    emptyField("pe134");
}

// Each handler is stored as a member pointer and called through a lambda that captures this, so
// the hooks are valid only while this window exists.
void Tf_lipre::wireHandlers() {
    using Handler = void (Tf_lipre::*)();
    // There are twelve pairs, one for each entry of linkageStructures, keyed by the same numbers
    // from which the radio button names are built.
    const std::pair<int, Handler> choices[] = {
        {1, &Tf_lipre::RadioButton1Click},   {2, &Tf_lipre::RadioButton2Click},
        {3, &Tf_lipre::RadioButton3Click},   {4, &Tf_lipre::RadioButton4Click},
        {5, &Tf_lipre::RadioButton5Click},   {6, &Tf_lipre::RadioButton6Click},
        {7, &Tf_lipre::RadioButton7Click},   {8, &Tf_lipre::RadioButton8Click},
        {9, &Tf_lipre::RadioButton9Click},   {11, &Tf_lipre::RadioButton11Click},
        {12, &Tf_lipre::RadioButton12Click}, {13, &Tf_lipre::RadioButton13Click},
    };
    for (const auto& [structure, handler] : choices) {
        // The lambda copies the member pointer, so the local array may go out of scope once the
        // wiring is done.
        radioButton(structure).OnClick = [this, handler] { (this->*handler)(); };
    }
    // There are thirty-nine names, every code field of the twelve structures:
    // 2+2+3+3+4+3+4+3+3+4+4+4 = 39. Each name here matches the string its handler passes to
    // emptyField.
    const std::pair<const char*, Handler> doubleClicks[] = {
        {"pe11", &Tf_lipre::pe11DblClick},   {"pe12", &Tf_lipre::pe12DblClick},
        {"pe21", &Tf_lipre::pe21DblClick},   {"pe22", &Tf_lipre::pe22DblClick},
        {"pe31", &Tf_lipre::pe31DblClick},   {"pe32", &Tf_lipre::pe32DblClick},
        {"pe33", &Tf_lipre::pe33DblClick},   {"pe41", &Tf_lipre::pe41DblClick},
        {"pe42", &Tf_lipre::pe42DblClick},   {"pe43", &Tf_lipre::pe43DblClick},
        {"pe51", &Tf_lipre::pe51DblClick},   {"pe52", &Tf_lipre::pe52DblClick},
        {"pe53", &Tf_lipre::pe53DblClick},   {"pe54", &Tf_lipre::pe54DblClick},
        {"pe61", &Tf_lipre::pe61DblClick},   {"pe62", &Tf_lipre::pe62DblClick},
        {"pe63", &Tf_lipre::pe63DblClick},   {"pe71", &Tf_lipre::pe71DblClick},
        {"pe72", &Tf_lipre::pe72DblClick},   {"pe73", &Tf_lipre::pe73DblClick},
        {"pe74", &Tf_lipre::pe74DblClick},   {"pe81", &Tf_lipre::pe81DblClick},
        {"pe82", &Tf_lipre::pe82DblClick},   {"pe83", &Tf_lipre::pe83DblClick},
        {"pe91", &Tf_lipre::pe91DblClick},   {"pe92", &Tf_lipre::pe92DblClick},
        {"pe93", &Tf_lipre::pe93DblClick},   {"pe111", &Tf_lipre::pe111DblClick},
        {"pe112", &Tf_lipre::pe112DblClick}, {"pe113", &Tf_lipre::pe113DblClick},
        {"pe114", &Tf_lipre::pe114DblClick}, {"pe121", &Tf_lipre::pe121DblClick},
        {"pe122", &Tf_lipre::pe122DblClick}, {"pe123", &Tf_lipre::pe123DblClick},
        {"pe124", &Tf_lipre::pe124DblClick}, {"pe131", &Tf_lipre::pe131DblClick},
        {"pe132", &Tf_lipre::pe132DblClick}, {"pe133", &Tf_lipre::pe133DblClick},
        {"pe134", &Tf_lipre::pe134DblClick},
    };
    for (const auto& [name, handler] : doubleClicks) {
        // Fields follow the radio buttons' pattern but are wired to the double click instead of
        // the click.
        field(name).OnDblClick = [this, handler] { (this->*handler)(); };
    }
}

}  // namespace tirvo
