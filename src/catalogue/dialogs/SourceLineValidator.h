#pragma once
// The code box's input rule: typed and pasted text reaches the box upper-cased,
// in one change per edit, and a backslash or a control character never does
// (a backslash ends a download and source generation strips it; character 17
// is the file escape).
#include <QValidator>

class SourceLineValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};
