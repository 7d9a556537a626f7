#pragma once
// The selected area's properties beside the list: its link (href), no link
// (nohref), alt text, title and target, and its other attributes to read.
// A committed change is one step of the history: Enter commits and Esc
// takes the typing back, each handing the keys back (onDone); leaving a
// field commits.
#include <QWidget>
#include <functional>
#include <string>

#include "studio_document.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

class AreaPanel : public QWidget {
   public:
    explicit AreaPanel(StudioDocument& doc, QWidget* parent = nullptr);
    ~AreaPanel() override;

    // The area's attributes in the fields; a field being typed into keeps
    // its text until it is committed or taken back.
    void Show(int id);
    // Several selected: nothing to edit, and the link field says how many.
    void ShowSeveral(std::size_t count);
    int Shown() const { return m_id; }
    // An area is shown, and its store lets it change.
    bool IsEditable() const;
    // F2: the link field, its text chosen.
    void EditLink();
    // Enter or Esc ended an edit: the keys go back where they came from.
    std::function<void()> onDone;
    // Before the document goes: a field that loses the focus then commits
    // nothing.
    void Detach();

    QLineEdit& Href() { return *m_href; }
    QLabel& HrefBytes() { return *m_hrefBytes; }
    QCheckBox& NoHref() { return *m_noHref; }
    QLineEdit& Alt() { return *m_alt; }
    QLineEdit& TitleText() { return *m_title; }
    QComboBox& Target() { return *m_target; }
    QTableWidget& Others() { return *m_others; }

   private:
    // A field of a valued attribute, committed by SetText or, for the
    // link, SetHref.
    struct Field {
        QLineEdit* edit;
        const char* name;
    };
    void Build();
    void HandKeysBack(const Field& field);
    void Commit(const Field& field);
    // force: a field being typed into too (Esc).
    void Fill(bool force);
    void FillOthers(const Area* area);
    void ShowBytes();

    StudioDocument& m_doc;
    int m_id = 0;
    QLineEdit* m_href = nullptr;
    QLabel* m_hrefBytes = nullptr;
    QCheckBox* m_noHref = nullptr;
    QLineEdit* m_alt = nullptr;
    QLineEdit* m_title = nullptr;
    QComboBox* m_target = nullptr;
    QTableWidget* m_others = nullptr;
    std::vector<Field> m_fields;
};
