// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TxfrFreeForm: the base of the free forms, modal windows with content of their own. It gives
// them a title panel, the layout group lcgMain for the content, one "Zamknij" button, closing by
// Escape, sizing to the content and the command hook ExecCmd, through which other code reaches
// the form while it is open (AppIF->FreeFormCmd, entry = the form's free-form number 0 to 9).
//
// Opened by its module's free-form opener (OtworzFreeForm does it for a class): constructor,
// registration of ExecCmd, AfterCreate, BeforeShow, exec, registration cleared, destruction.

#include "pkgXViews_export.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <map>
#include <memory>

class QLabel;
class QPushButton;

namespace vyn::widgets {
class LayoutGroup;
}   // namespace vyn::widgets

class PKGXVIEWS_EXPORT TxfrFreeForm : public QDialog
{
    Q_OBJECT
public:
    using TMapa = std::map<QString, QString>;

    // The parameter map may be null: it is then read as an empty one.
    TxfrFreeForm(QWidget *owner, TMapa *params);
    ~TxfrFreeForm() override;

    // ---- virtual operations, in slot order ----
    virtual void AfterCreate();
    virtual void BeforeShow();
    // The command hook; -1: not handled.
    virtual int ExecCmd(const QString &komenda, TMapa *mapa);

    void SetFormWeightAndHeight();
    // Tabbed groups show their first tab and every group gets offsets 2, recursively, except the
    // fixed groups of the frame.
    void ZmienWlasciwosciGrupy(vyn::widgets::LayoutGroup *grupa);
    QSize RozmiarTresci() const;

    void FormResize();
    void btZatwierdzClick();

    // Runs a form made by the factory as the openers do, its ExecCmd registered under the index
    // while it is shown; 0, or -1 on any exception.
    static int Uruchom(int indeks, const std::function<std::unique_ptr<TxfrFreeForm>()> &utworz);

    TMapa *Params;

    vyn::widgets::LayoutGroup *lcMain = nullptr;   // the root group
    vyn::widgets::LayoutGroup *lcgMain = nullptr;
    QWidget *paTytul = nullptr;
    QLabel *stxTytul = nullptr;
    QWidget *LMDPanelFill1 = nullptr;
    QPushButton *btZatwierdz = nullptr;
    QWidget *paMain = nullptr;

protected:
    void keyReleaseEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *obiekt, QEvent *event) override;

private:
    void centrujTytul();
};

// The free-form opener of a form class, of the shape of TFreeFormOpener.
template <class T>
int OtworzFreeForm(int indeks, QWidget *owner, std::map<QString, QString> *params)
{
    return TxfrFreeForm::Uruchom(indeks, [&] { return std::make_unique<T>(owner, params); });
}
