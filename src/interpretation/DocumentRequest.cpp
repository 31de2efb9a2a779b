#include "interpretation/DocumentRequest.h"

#include "interpretation/MatterTreeTexts.h"
#include "interpretation/TreeOfLifeTexts.h"
#include "interpretation/core/DocumentFile.h"
#include "interpretation/core/InterpretationDocument.h"
#include "interpretation/core/WordProcessorLock.h"
#include "platform/Dialogs.h"
#include "platform/DatabaseFailureText.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QDir>

namespace orv {

namespace {

using interpretation::Tree;

// Why the channel texts could not be read, in the user's words: the
// interpretation databases are read from the current folder, which the
// sentence names when the file is not there.
QString readingFailed(const QString &document, const db::Error &error)
{
    const QString folder = QDir::toNativeSeparators(QDir::currentPath());
    QString cause;
    switch (error.code) {
    case db::FileNotFound:
        cause = QStringLiteral("Le fichier « %1 » est introuvable dans le dossier « %2 ».").arg(error.file, folder);
        break;
    case db::IsFolder:
        cause = QStringLiteral("Le dossier « %1 » contient un dossier nommé « %2 » à la place du fichier de ce nom.")
                    .arg(folder, error.file);
        break;
    case db::MissingTable:
        cause = QStringLiteral("La table « %1 » est absente du fichier « %2 ».").arg(error.table, error.file);
        break;
    case db::MissingField:
        cause = QStringLiteral("Le champ « %1 » manque à la table « %2 » du fichier « %3 ».")
                    .arg(error.field, error.table, error.file);
        break;
    default:
        cause = db::isFileFailure(error.code) || error.table.isEmpty()
            ? databaseFailureText(error)
            : QStringLiteral("La table « %1 » du fichier « %2 » ne peut être lue (%3).")
                  .arg(error.table, error.file, error.engineText);
        break;
    }
    return QStringLiteral("Les textes d'interprétation ne peuvent être lus. %1\nLe document « %2 » n'a pas été écrit.")
        .arg(cause, document);
}

// Why the document could not be written, in the user's words.
QString writingFailed(interpretation::DocumentWrite why, const QString &document, const QString &folder)
{
    const QString failed =
        QStringLiteral("Le document « %1 » ne peut être écrit dans le dossier « %2 »").arg(document, folder);
    switch (why) {
    case interpretation::DocumentWrite::FolderInTheWay:
        return failed + QStringLiteral(" : un dossier porte déjà ce nom.\nRenommez ou déplacez ce dossier, puis "
                                       "recommencez.");
    case interpretation::DocumentWrite::DiskFull:
        return failed + QStringLiteral(" : le disque où se trouve ce dossier est plein.\nFaites de la place sur ce "
                                       "disque, puis recommencez.");
    default:
        return failed + QStringLiteral(".\nVérifiez que ce dossier accepte l'écriture et que le document n'est pas "
                                       "ouvert dans un autre programme.");
    }
}

// The word processor that holds the document open shows what it read
// before: the user closes it there and asks again, with the window's button
// of that tree.
QString heldOpen(const QString &document, Tree tree)
{
    const QString command = tree == Tree::Life ? QStringLiteral("Arbre de Vie") : QStringLiteral("Arbre Mat");
    return QStringLiteral("Le document « %1 » a été écrit, mais il est déjà ouvert dans votre traitement de texte, "
                          "qui montre encore l'étude précédente.\nPour voir la nouvelle étude, fermez ce document "
                          "dans votre traitement de texte, puis cliquez de nouveau sur « %2 ».")
        .arg(document, command);
}

QString openingFailed(const QString &document, const QString &folder)
{
    return QStringLiteral("Le document « %1 » a été écrit dans le dossier « %2 », mais aucun programme n'a pu "
                          "l'ouvrir.\nOuvrez-le avec votre traitement de texte.")
        .arg(document, folder);
}

// The wait cursor of one request, lifted before any message box and, at the
// latest, when the request ends, whichever way it ends.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { lift(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

    void lift()
    {
        if (m_on)
            QApplication::restoreOverrideCursor();
        m_on = false;
    }

private:
    bool m_on = true;
};

interpretation::ChannelTexts &treeTexts(Tree tree)
{
    if (tree == Tree::Life)
        return Forms::get<TreeOfLifeTexts>()->texts();
    return Forms::get<MatterTreeTexts>()->texts();
}

} // namespace

void requestInterpretationDocument(Tree tree, const QString &nameLine, const interpretation::ChannelRoots &roots)
{
    WaitCursor cursor;
    const QString document = interpretation::documentFileName(tree);
    const QString folder = QDir::toNativeSeparators(programFolder());
    interpretation::ChannelTexts &texts = treeTexts(tree);
    db::Error error;
    if (!texts.writeRoots(roots, &error)) {
        cursor.lift();
        msgBox(readingFailed(document, error), MsgWarning, QStringLiteral("Erreur"));
        return;
    }
    const QString path = QDir(programFolder()).filePath(document);
    const interpretation::DocumentWrite written =
        interpretation::writeDocumentFile(path, interpretation::interpretationDocument(texts, nameLine));
    if (written != interpretation::DocumentWrite::Written) {
        cursor.lift();
        msgBox(writingFailed(written, document, folder), MsgWarning, QStringLiteral("Erreur"));
        return;
    }
    // Told before the desktop is asked to open it all the same: a lock that a
    // crashed word processor left behind must not keep the document from
    // opening, and the request brings forward the window to close.
    const bool held = interpretation::heldOpenByWordProcessor(path);
    if (held) {
        cursor.lift();
        msgBox(heldOpen(document, tree), MsgInformation, QStringLiteral("Information"));
    }
    openDocument(path, [path, document, folder, held] {
        // The user was told that a running word processor shows the document:
        // its opener may fail on it (a word processor busy with a dialog of
        // its own) while it goes on to show it, and telling that no program
        // could open it would belie the message just read.
        if (held)
            qWarning("%s: the desktop's opener failed on a document held open by a word processor.",
                     qPrintable(QDir::toNativeSeparators(path)));
        else
            msgBox(openingFailed(document, folder), MsgInformation, QStringLiteral("Information"));
    });
}

} // namespace orv
