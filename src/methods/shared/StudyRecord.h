#pragma once

#include "platform/core/Database.h"

#include <QString>
#include <QStringList>
#include <QVector>

// What the study databases of every method share: a saved study is one row
// whose every column is the text of one box of its study window.
namespace orv::study {

struct RecordColumn {
    QString column; // as the save names it; the lists may name it in other cases
    QString box;    // the study window's box ("txtprénom(0)" is first name 1)
};

// Where a method keeps its studies, and which box each column comes from.
struct StudyRecord {
    QString database;              // a bare file name, opened from the current folder
    QString table;
    QVector<RecordColumn> columns; // every column, in the order a save writes them
    QStringList key;               // the columns that tell one study from another
    // What the study list copies back into the window, in the order it writes
    // the boxes: the entries before the numbers, which a change of an entry resets.
    QVector<RecordColumn> listColumns;
};

// The letter boxes of the study windows: sphere k of the tree of life in box
// txtorv<k>, node k of the matter tree in box txtmat<k>, for k = 1..count.
struct LetterBoxes {
    QStringList life;
    QStringList matter;
    QStringList both() const { return life + matter; } // the tree of life's first
};
LetterBoxes letterBoxes(int count);

// The columns that both methods fill from what the user types: family name,
// first name 1, and the day, month and year of birth.
QVector<RecordColumn> personColumns();
// The letters of both trees, the letter boxes of the tree of life then of the
// matter tree, each column named after its sphere or node.
QVector<RecordColumn> letterColumns(int count);
QStringList columnNames(const QVector<RecordColumn> &columns);

// Stores one row in the record's table (its database opened by bare name),
// the values following its columns, in one short operation of its own: open,
// one INSERT, close; nothing of the table is read. Either the whole row is
// stored or nothing is; the error says why (DuplicateKey when the study is
// there already).
db::Error saveStudy(const StudyRecord &record, const QStringList &values);

} // namespace orv::study
