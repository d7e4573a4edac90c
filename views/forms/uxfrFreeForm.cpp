// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxfrFreeForm.h"

#include "DialogExec.h"
#include "ImageList.h"
#include "LayoutGroup.h"
#include "uAppDebug.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uxfrOknoBazowe.h"
#include "uvynInterface.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

using vyn::widgets::LayoutGroup;

namespace {

// Clears the form's entry of the table of open free forms when the opener leaves.
struct RejestracjaPolecen
{
    // An index outside the table, or no application interface, is stored as -1. Both registration
    // and removal then do nothing, and the form still runs, only out of reach of commands.
    RejestracjaPolecen(int indeks, TxfrFreeForm *forma)
        : indeks(TAppTablica<TFreeFormCommand, TAppInterface::iFREEFORM_SIZE>::WZakresie(indeks) && AppIF ? indeks : -1)
    {
        if (this->indeks >= 0)
            AppIF->FreeFormCmd.InsOvr(this->indeks, [forma](const QString &komenda, TAppMapa *mapa) {
                // Holds a plain pointer to the form, so the entry must be removed before the form
                // is destroyed. The call is virtual and reaches the derived form's ExecCmd.
                return forma->ExecCmd(komenda, mapa);
            });
    }
    ~RejestracjaPolecen()
    {
        // The interface is tested again because the form's modal loop has run since the
        // registration.
        if (indeks >= 0 && AppIF)
            AppIF->FreeFormCmd.Del(indeks);
    }
    // A copy's destructor would remove the entry while the form is still open.
    RejestracjaPolecen(const RejestracjaPolecen &) = delete;
    RejestracjaPolecen &operator=(const RejestracjaPolecen &) = delete;

    int indeks;
};

}   // namespace

TxfrFreeForm::TxfrFreeForm(QWidget *owner, TMapa *params) : QDialog(owner), Params(params)
{
    // Replaces the default window flags, leaving a title, a system menu and a close button, with
    // no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    paTytul = new QWidget;
    paTytul->setObjectName(QStringLiteral("paTytul"));
    paTytul->setFixedHeight(30);
    // Lets eventFilter centre the title when the layout changes the panel's width.
    paTytul->installEventFilter(this);
    stxTytul = TxfrOknoBazowe::EtykietaTytulu(paTytul, 11);
    LMDPanelFill1 = new QWidget;
    LMDPanelFill1->setObjectName(QStringLiteral("LMDPanelFill1"));
    LMDPanelFill1->setFixedHeight(40);
    btZatwierdz = TxfrOknoBazowe::Przycisk(QStringLiteral("btZatwierdz"), QStringLiteral("Zamknij"), LMDPanelFill1);
    if (const vyn::widgets::ImageList *lista = TAppRepozytoria::ListaObrazow(QStringLiteral("ilButtons")))
        btZatwierdz->setIcon(lista->icon(1));
    auto *przyciski = new QHBoxLayout(LMDPanelFill1);
    przyciski->setContentsMargins(10, 5, 10, 5);
    przyciski->addStretch(1);
    przyciski->addWidget(btZatwierdz);
    connect(btZatwierdz, &QPushButton::clicked, this, [this] { btZatwierdzClick(); });

    lcMain = new LayoutGroup(QStringLiteral("lcgLayoutControl1Group_Root"), LayoutGroup::Vertical);
    lcgMain = new LayoutGroup(QStringLiteral("lcgMain"), LayoutGroup::Vertical);
    // Added from top to bottom: title, content, buttons. A derived form fills only lcgMain, so its
    // content stays between the other two.
    lcMain->addItem(TxfrOknoBazowe::GrupaZElementem("lcgMainTitle", "lciMainTitle", paTytul));
    lcMain->addItem(lcgMain, 1);
    lcMain->addItem(TxfrOknoBazowe::GrupaZElementem("lcgMainButtons", "lciMainButtons", LMDPanelFill1));
    paMain = TxfrOknoBazowe::Osadz(this, lcMain);
    resize(500, 432);

    if (IF)
        setWindowTitle(IF->Knf(QStringLiteral("PROGRAM_CAPTION")).toString());
    TxfrOknoBazowe::UstawTytul(stxTytul, Params);
    if (AppDebug)
        AppDebug->MapD(QString::fromLatin1(metaObject()->className()) + QStringLiteral("->AddParams"), Params);
}

TxfrFreeForm::~TxfrFreeForm() = default;

void TxfrFreeForm::AfterCreate()
{
    // The default of 0 means that a form without the parameter is sized to its content.
    if (AppLog::vynIntValue(Params, QStringLiteral("_@DONT_RESIZE"), 0) == 0)
        SetFormWeightAndHeight();
}

void TxfrFreeForm::BeforeShow()
{
    TxfrOknoBazowe::DopiszKlase(this, stxTytul);
    centrujTytul();
    // Painting is held back while the groups change, so the user does not see the steps in
    // between.
    lcMain->setUpdatesEnabled(false);
    ZmienWlasciwosciGrupy(lcMain);
    lcMain->setUpdatesEnabled(true);
    // The size below is measured from lcMain alone, so paMain is collapsed and hidden before the
    // window takes it.
    paMain->setFixedHeight(0);
    paMain->hide();
    resize(RozmiarTresci());
}

int TxfrFreeForm::ExecCmd(const QString &, TMapa *)
{
    // A form that takes no commands answers -1 for each of them; a derived form overrides this for
    // those it knows.
    return -1;
}

QSize TxfrFreeForm::RozmiarTresci() const
{
    return TxfrOknoBazowe::RozmiarTresci(lcMain);
}

void TxfrFreeForm::SetFormWeightAndHeight()
{
    const QSize tresc = RozmiarTresci();
    resize(tresc.width(), TxfrOknoBazowe::WysokoscDlaTresci(tresc.height()));
}

void TxfrFreeForm::ZmienWlasciwosciGrupy(LayoutGroup *grupa)
{
    if (!grupa)
        return;
    // Subgroups come first and the test for fixed groups only after them. A fixed group therefore
    // keeps its own settings, while the groups inside it are still adjusted.
    for (int i = 0; i < grupa->count(); ++i)
        if (auto *g = qobject_cast<LayoutGroup *>(grupa->item(i)))
            ZmienWlasciwosciGrupy(g);
    if (TxfrOknoBazowe::GrupaStala(grupa->objectName()))
        return;
    if (grupa->direction() == LayoutGroup::Tabbed)
        grupa->setItemIndex(0);
    grupa->setOffsets(2, 2, 2, 2);
}

void TxfrFreeForm::centrujTytul()
{
    // A panel of 500 and a label of 120 give x = 190. A label wider than the panel gets a negative
    // x, 140 in 100 giving -20, and is cut equally on both sides. The height position is kept.
    stxTytul->move((paTytul->width() - stxTytul->width()) / 2, stxTytul->y());
}

void TxfrFreeForm::FormResize()
{
    centrujTytul();
}

void TxfrFreeForm::btZatwierdzClick()
{
    close();
}

void TxfrFreeForm::keyReleaseEvent(QKeyEvent *event)
{
    // Closing does not destroy the form, which its opener owns, so the event can still go on to
    // the base class.
    if (event->key() == Qt::Key_Escape)
        close();
    QDialog::keyReleaseEvent(event);
}

void TxfrFreeForm::resizeEvent(QResizeEvent *event)
{
    // The base class goes first, so the title is centred after its handling of the new size.
    QDialog::resizeEvent(event);
    FormResize();
}

// The title panel gets its width from the layout after the form's own resize.
bool TxfrFreeForm::eventFilter(QObject *obiekt, QEvent *event)
{
    if (obiekt == paTytul && event->type() == QEvent::Resize)
        centrujTytul();
    return QDialog::eventFilter(obiekt, event);
}

int TxfrFreeForm::Uruchom(int indeks, const std::function<std::unique_ptr<TxfrFreeForm>()> &utworz)
{
    return TxfrOknoBazowe::BezWyjatkow(QStringLiteral("TxfrFreeForm"), [&] {
        std::unique_ptr<TxfrFreeForm> forma = utworz();
        // Declared after the form and so destroyed before it: the command entry is gone before the
        // form is, also when a later step throws.
        const RejestracjaPolecen rejestracja(indeks, forma.get());
        forma->AfterCreate();
        forma->BeforeShow();
        vyn::rtl::execDialog(*forma);
        // How the dialog was closed does not matter to the caller; reaching this point counts as
        // success.
        return 0;
    });
}
