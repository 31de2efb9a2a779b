#pragma once

#include <QString>

namespace orv::printing {

// The file a PDF is written into before it takes the name the user chose: it
// lies beside that file under a hidden name of the program's own,
// ".orvandel-" then six letters or digits then ".pdf", and takes the chosen
// name in one step only once it is whole, so that a failed print leaves an
// older file of that name as it was. Its descriptor stays open, with an
// exclusive lock on it, for as long as the object lives: a partial file that
// no process holds locked is the leftover of a print that was killed
// (removeStalePartialPdfs). The file is removed when the object goes, unless
// it took the chosen name.
class PartialPdf {
public:
    explicit PartialPdf(const QString &target);
    ~PartialPdf();
    PartialPdf(const PartialPdf &) = delete;
    PartialPdf &operator=(const PartialPdf &) = delete;

    // Creates the file, locked, under a name no other file has, readable and
    // writable by its owner alone for as long as it is partial: no other user
    // can open it and read the sheet as it is written. False when it cannot
    // be made.
    bool create();
    // The system's error that kept the file from being made (errno).
    int error() const { return m_error; }
    // The file to write the PDF into; empty until created.
    QString fileName() const { return m_path; }
    // Puts the written file in the place of the chosen one when it is a whole
    // PDF (isWholePdf), with the access of the file it replaces or, for a
    // new file, that of a file the user makes there (takeAccessOf), given
    // just before. False, and the chosen file untouched, otherwise.
    bool commit();

private:
    QString m_target;
    QString m_path;
    int m_fd = -1;
    int m_error = 0;
    bool m_committed = false;
};

// Removes from the folder the partial files that prints killed midway left
// behind: the regular files (not links) named as the program names its
// partial files that no process holds locked. A partial file that a print in
// progress holds, from this program or another copy of it, and every other
// file, are left alone.
void removeStalePartialPdfs(const QString &folder);

} // namespace orv::printing
