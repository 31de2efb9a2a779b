#pragma once

#include <QString>
#include <QVector>
#include <QWidget>

namespace orv::modern {

// The drawn lines of a panel: each one joins the centres of two boxes, so that
// the boxes, lying above the lines, cut each line at their edges.
class LineControls : public QWidget {
    Q_OBJECT
public:
    struct Line {
        QString name;     // the line's design name, "Line43"
        QWidget *from;
        QWidget *to;
        int width;        // in pixels
    };

    explicit LineControls(QWidget *parent, const QString &name);
    void addLine(const QString &name, QWidget *from, QWidget *to, int width);
    const QVector<Line> &lines() const { return m_lines; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVector<Line> m_lines;
};

} // namespace orv::modern
