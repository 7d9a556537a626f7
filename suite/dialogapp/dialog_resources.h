#pragma once
// Resources every dialog program carries: template 102, the version block
// and the keyboard-indicator strings.
#include <string>
#include <vector>

#include "platform/ui/dialog_template.h"

constexpr unsigned long kMainDialogStyle = 0x90C800C0;

void RegisterMainDialogTemplate(const std::string& caption, int cx, int cy,
                                std::vector<ControlTemplate> controls = {});
// `name` in capitals, as the version block spells it.
void RegisterProgramVersion(const std::string& name);
void RegisterIndicatorStrings();
