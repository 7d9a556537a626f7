#pragma once
// Commands and their enabling: a target either runs a command (ui null) or
// says whether it is available (ui given). Targets that handle nothing
// leave the command to the next one on the route.
#include <cstddef>

class CCmdUI {
   public:
    explicit CCmdUI(unsigned id) : m_nID(id) {}
    void Enable(bool enable = true) { m_enabled = enable; }
    void SetCheck(int check = 1) { m_check = check; }
    bool IsEnabled() const { return m_enabled; }
    int GetCheck() const { return m_check; }

    unsigned m_nID;

   private:
    bool m_enabled = true;
    int m_check = 0;
};

class CCmdTarget {
   public:
    virtual ~CCmdTarget() = default;
    // Runs the command (ui null) or fills in its state (ui given); false
    // when this target has no handler for it.
    virtual bool OnCmdMsg(unsigned id, CCmdUI* ui);
};

// A row of a command table: the handler and the optional enabling handler.
template <class T>
struct CommandEntry {
    unsigned id;
    void (T::*onCommand)();
    void (T::*onUpdate)(CCmdUI*);
};

template <class T, std::size_t N>
bool DispatchCommand(T* self, const CommandEntry<T> (&table)[N], unsigned id, CCmdUI* ui) {
    for (const auto& e : table) {
        if (e.id != id) continue;
        if (!ui) {
            if (e.onCommand) (self->*e.onCommand)();
        } else {
            // A handler alone makes a command available, as the framework does.
            ui->Enable(e.onCommand != nullptr);
            if (e.onUpdate) (self->*e.onUpdate)(ui);
        }
        return true;
    }
    return false;
}
