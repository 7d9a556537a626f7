#pragma once
// Dialog templates held as data: sizes in dialog units, as the resources
// give them.
#include <string>
#include <vector>

enum class ControlKind { PushButton, DefPushButton, Edit, ListBox, Static, Icon };

struct ControlTemplate {
    ControlKind kind = ControlKind::PushButton;
    unsigned id = 0;
    std::string text;  // caption; for an icon the resource id as text
    int x = 0, y = 0, cx = 0, cy = 0;
    unsigned long style = 0;
};

struct DialogTemplate {
    unsigned id = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    unsigned long style = 0;
    std::string caption;
    int fontPoints = 8;
    std::string fontFace = "MS Sans Serif";
    std::vector<ControlTemplate> controls;
};

void RegisterDialogTemplate(DialogTemplate dialogTemplate);
const DialogTemplate* FindDialogTemplate(unsigned id);
