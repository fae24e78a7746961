#pragma once
// The tool's one file dialog: Qt's own QFileDialog (not the desktop's), so
// that it looks the same everywhere and works without a desktop. Filters show
// their names only, and each kind of file opens in the folder it was last
// chosen in. Every window asks through ChooseFile; tests put a double in the
// one slot in its place.
#include <QString>

#include <utility>

class QWidget;

struct FileRequest {
    enum class Mode {
        Open,  // an existing file
        Save,  // a name to write: asks before an existing file is replaced and takes only existing folders
    };
    FileRequest(Mode mode, QString filter, QString defaultExtension = QString())
        : mode(mode), filter(std::move(filter)), defaultExtension(std::move(defaultExtension))
    {
    }

    Mode mode;
    // "name|pattern|name|pattern", one pair a filter of the dialog; "*.*"
    // stands for every file. The first pattern names the kind of file.
    QString filter;
    // Added to a chosen name that has no extension (".cfg"); "" adds none.
    QString defaultExtension;
};

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The chosen file; "" when cancelled.
    virtual QString chooseFile(QWidget* parent, const FileRequest& request) = 0;
};

// The file the chooser in use gives for `request`, with the request's default
// extension added to a name without one; "" when cancelled.
QString ChooseFile(QWidget* parent, const FileRequest& request);

// Puts `chooser` in place (not owned); nullptr gives the Qt dialog back.
void SetFileChooser(FileChooser* chooser);
