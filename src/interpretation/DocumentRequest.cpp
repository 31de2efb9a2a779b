#include "interpretation/DocumentRequest.h"

#include "interpretation/MatterTreeTexts.h"
#include "interpretation/TreeOfLifeTexts.h"
#include "interpretation/core/InterpretationDocument.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace orv {

namespace {

using interpretation::Tree;

QString readingFailed(const QString &document, const QString &reason)
{
    return QStringLiteral("Les textes d'interprétation ne peuvent être lus : %1.\n"
                          "Le document « %2 » n'a pas été écrit.")
        .arg(reason, document);
}

QString writingFailed(const QString &document, const QString &folder)
{
    return QStringLiteral("Le document « %1 » ne peut être écrit dans le dossier « %2 ».\n"
                          "Vérifiez que ce dossier accepte l'écriture et que le document n'est pas ouvert "
                          "dans un autre programme.")
        .arg(document, folder);
}

QString folderInTheWay(const QString &document, const QString &folder)
{
    return QStringLiteral("Le document « %1 » ne peut être écrit dans le dossier « %2 » : un dossier porte déjà ce "
                          "nom.\nRenommez ou déplacez ce dossier, puis recommencez.")
        .arg(document, folder);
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
    QString reason;
    if (!texts.writeRoots(roots, &reason)) {
        cursor.lift();
        msgBox(readingFailed(document, reason), MsgWarning, QStringLiteral("Erreur"));
        return;
    }
    const QString path = QDir(programFolder()).filePath(document);
    if (!interpretation::writeDocumentFile(path, interpretation::interpretationDocument(texts, nameLine))) {
        cursor.lift();
        const bool inTheWay = QFileInfo(path).isDir();
        msgBox(inTheWay ? folderInTheWay(document, folder) : writingFailed(document, folder), MsgWarning,
               QStringLiteral("Erreur"));
        return;
    }
    openDocument(path, [document, folder] {
        msgBox(openingFailed(document, folder), MsgInformation, QStringLiteral("Information"));
    });
}

} // namespace orv
