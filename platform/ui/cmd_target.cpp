/*
 * Handles no command itself, so derived targets override it as needed.
 */
#include "cmd_target.h"

bool CCmdTarget::OnCmdMsg(unsigned, CCmdUI*) { return false; }
