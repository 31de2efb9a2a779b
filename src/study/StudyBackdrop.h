#pragma once

#include <QPixmap>
#include <QPointer>
#include <QVector>
#include <QWidget>

namespace orv {

// The picture that a study window shows under all its controls, stretched
// over its parent's whole area, with the
// tree lines drawn on it between the edges of the letter boxes. It follows the
// boxes wherever they stand, so a line is given by the two boxes it joins.
class StudyBackdrop : public QWidget {
    Q_OBJECT
public:
    StudyBackdrop(QWidget *parent, const QString &name, const QPixmap &picture);
    // A line two pixels wide unless told otherwise.
    void addLine(QWidget *from, QWidget *to, int width = 2);
    int lineCount() const { return m_lines.size(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Line {
        QPointer<QWidget> from, to;
        int width;
    };
    QVector<Line> m_lines;
    QPixmap m_picture;
};

// A crimson frame picture with a transparent inside, stretched to its place.
class FramePicture : public QWidget {
    Q_OBJECT
public:
    FramePicture(QWidget *parent, const QString &name, const QRect &place);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The straight line from the edge of one rectangle to the edge of the other,
// along the line that joins their centres.
QLineF edgeToEdge(const QRectF &from, const QRectF &to);

} // namespace orv
