#pragma once
// The listing the controller sends back for "UL", taken chunk by chunk as it
// is read, and the program text framed in it.
#include <QByteArray>

struct FramedUpload {
    // The text before the end-of-file character 26 (all of it before the
    // listing has ended), without a leading echo
    // of "EO 0", without leading prompts and without the listing's
    // four-character tail.
    QByteArray program;
    // How many leading prompts were dropped.
    int leadingPrompts = 0;
};

class UploadListing {
public:
    // Takes one chunk; true once the listing has ended: at a chunk that ends
    // in ":" once the end-of-file character has come.
    bool Take(const QByteArray& chunk);
    FramedUpload Frame() const;

private:
    QByteArray listing_;
};
