#pragma once
// A line edit's length limit counted in UTF-8 bytes, for text stored in
// fixed byte fields. Like the character limit it works as the user edits:
// an insertion that would pass the limit keeps only the characters that
// fit, and is refused when none does. Text the program sets is kept whole;
// edits may then shorten it but never lengthen it.
#include <QString>
#include <QValidator>

class QLineEdit;

class ByteLimitValidator : public QValidator {
   public:
    ByteLimitValidator(QLineEdit* edit, int bytes);
    State validate(QString& input, int& pos) const override;
    int Limit() const { return m_limit; }
    // Around the program's own setting of the text.
    void BeginSet() { m_setting = true; }
    void EndSet(const QString& text);

   private:
    int m_limit;
    bool m_setting = false;
    // What the control held after the last accepted change, and what the
    // program last set; both are acceptable whatever their length.
    mutable QString m_accepted;
    QString m_set;
};

// UTF-8 bytes of `text`.
int Utf8Bytes(const QString& text);
