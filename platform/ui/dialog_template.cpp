/*
 * Keeps dialog templates by id; registering an id again replaces the earlier template.
 */
#include "dialog_template.h"

#include <map>

namespace {
std::map<unsigned, DialogTemplate>& templates() {
    // Built on first use, so static initialisers elsewhere can already register.
    static std::map<unsigned, DialogTemplate> t;
    return t;
}
}  // namespace

void RegisterDialogTemplate(DialogTemplate dialogTemplate) {
    unsigned id = dialogTemplate.id;
    templates()[id] = std::move(dialogTemplate);
}

const DialogTemplate* FindDialogTemplate(unsigned id) {
    auto it = templates().find(id);
    return it == templates().end() ? nullptr : &it->second;
}
