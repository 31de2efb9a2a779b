// Saving the study into "mirasol.mdb", and the print command's own check.
#include "study/albam/AlbamStudyWindow.h"

#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "study/albam/core/AlbamStudyRecord.h"

namespace orv {

namespace {
// What the user is told when the study could not be stored.
QString saveFailureText(const db::Error &error)
{
    // Every message ends with this same sentence, so each case reads as its cause followed by the
    // same outcome.
    const QString notSaved = QStringLiteral("L'étude n'a pas été enregistrée.");
    // Four codes get a fixed text that names the missing piece, and every other code goes to the
    // default branch.
    switch (error.code) {
    case db::FileNotFound:
        return QStringLiteral("La base des études « mirasol.mdb » est introuvable dans le dossier "
                              "courant. ") + notSaved;
    case db::MissingTable:
        return QStringLiteral("La base « mirasol.mdb » ne contient pas la table des études. ") + notSaved;
    case db::MissingField:
        return QStringLiteral("La table des études de « mirasol.mdb » n'a pas toutes les colonnes "
                              "attendues. ") + notSaved;
    case db::EmptyRequired:
        return QStringLiteral("Un champ obligatoire de l'étude est vide. ") + notSaved;
    default:
        // The layer's message tells what is wrong with the file, when it is the file.
        if (db::isFileFailure(error.code))
            return error.message + QLatin1Char(' ') + notSaved;
        // A code that is neither listed above nor a file failure ends here, so even an unforeseen
        // code gives the user a readable message.
        return QStringLiteral("L'enregistrement dans « mirasol.mdb » a échoué. ") + notSaved;
    }
}
} // namespace

// Saving needs the letters. If the first box of m_orv is still empty, the letters step has not
// run, and the user is sent back to the name box.
void AlbamStudyWindow::saveClicked()
{
    if (m_orv[0]->text().isEmpty()) {
        refuse(QStringLiteral("Vous devez calculer les Orvandel avant de pouvoir enregistrer l'étude!"), m_nom);
        return;
    }
    // Takes one value per record column, read from the box that the column names, so the values
    // come in the order saveAlbamStudy expects.
    QStringList values;
    for (const albam::RecordColumn &column : albam::albamRecordColumns())
        values.append(findChild<TextBox *>(column.box)->text());
    const db::Error error = albam::saveAlbamStudy(values);
    // A duplicate key is tested before the general failure test, so a study that is already stored
    // gets its own warning and not the generic error text.
    if (error.code == db::DuplicateKey) {
        msgBox(QStringLiteral("Cette étude existe déjà!"), MsgWarning, QStringLiteral("ÉTUDE EXISTANTE"));
        return;
    }
    if (error) {
        msgBox(saveFailureText(error), MsgWarning, QStringLiteral("ERREUR"));
        return;
    }
    msgBox(QStringLiteral("Cette étude apparaitra dans la liste dès la prochaine ouverture de l'application "
                          "(Méthode Albam)."),
           MsgInformation, QStringLiteral("INFORMATION"));
}

// Printing asks for the same condition as saving: the first box of m_orv must be filled.
void AlbamStudyWindow::printClicked()
{
    if (m_orv[0]->text().isEmpty()) {
        refuse(QStringLiteral("Vous devez calculer les Orvandel avant de pouvoir enimprimer l'étude!"), m_nom);
        return;
    }
    msgBox(QStringLiteral("L'impression de l'étude n'est pas encore disponible dans cette version."),
           MsgInformation, QStringLiteral("INFORMATION"));
}

} // namespace orv
