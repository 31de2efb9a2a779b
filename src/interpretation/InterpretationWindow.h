#pragma once

#include "platform/Form.h"

#include <QStringList>

#include <array>

class QPushButton;

namespace orv {

class TextBox;

// The roots of the 22 channels of the tree of life and of the matter tree of
// one study, under the study's name line, with the commands that write the
// interpretation documents. The study windows fill it and show it.
class InterpretationWindow : public Form {
    Q_OBJECT
public:
    InterpretationWindow();

    void loadStep() override;

    // The study's name line and the roots of channels 1 to 22 of both trees,
    // written in that order.
    void setRoots(const QString &nameLine, const QStringList &lifeRoots, const QStringList &matterRoots);

    TextBox *txtnom3() const;
    TextBox *txtcanv(int channel) const; // 1..22
    TextBox *txtcanm(int channel) const; // 1..22

private:
    void police();
    void treeOfLifeClicked();
    void matterTreeClicked();

    TextBox *m_nom3 = nullptr;
    std::array<TextBox *, 22> m_canv{};
    std::array<TextBox *, 22> m_canm{};
    QPushButton *m_retour = nullptr;
    QPushButton *m_treeOfLife = nullptr;
    QPushButton *m_matterTree = nullptr;
};

} // namespace orv
