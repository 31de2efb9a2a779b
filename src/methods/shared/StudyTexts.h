#pragma once

#include <QString>
#include <QStringList>

namespace orv::study {

// What a study window shows of a study, read as its boxes hold it, untrimmed:
// the entries and the letters of both trees. The print command and the
// interpretation documents work from this, never from the window itself.
struct StudyTexts {
    QString familyName; // txtnom
    QString firstName;  // txtprénom(0)
    QString day;        // txtjour
    QString month;      // txtmois
    QString year;       // txtan
    QString hour;       // txtheur (modern method only)
    QString minutes;    // txtmin (modern method only)
    QString place;      // txtlieu (modern method only)
    QStringList lifeLetters;   // txtorv1.. : 11 spheres (ALBAM) or 10 (modern)
    QStringList matterLetters; // txtmat1.. : 11 nodes (ALBAM) or 10 (modern)
};

} // namespace orv::study
