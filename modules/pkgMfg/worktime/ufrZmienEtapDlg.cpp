// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrZmienEtapDlg.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

#include <QLabel>
#include <QStyle>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Shows the operation to be confirmed with two workers, the one logged in and the one assigned,
// and takes a description. The constructor builds the editors, PrzypiszKontrolki wraps the two
// worker fields and links everything to the values, and AfterCreate compares the two keys. That
// order is required, since AfterCreate uses both wrappers without testing them for null.
w::ButtonEdit *pracownikEtapu(w::LayoutGroup *grupa, const char *nazwa, const char *podpis)
{
    auto *e = Edytor<w::ButtonEdit>(QLatin1String(nazwa), w::EditKind::ButtonEdit, 0);
    e->setEnabled(false);
    Pozycja(grupa, QLatin1String(nazwa).mid(2), QString::fromUtf8(podpis), e);
    return e;
}

}   // namespace

TfrZmienEtapDlg::TfrZmienEtapDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frZmienEtapDlg"));
    stxTytul->setText(QStringLiteral(" · ZATWIERDŹ WYKONANIE OPERACJI · "));
    stxTytul->adjustSize();
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcMainGroupHeader"), false);
    edNumer_Seryjny = Edytor<w::TextEdit>(QStringLiteral("edNumer_Seryjny"), w::EditKind::Text);
    edNumer_Seryjny->setEnabled(false);
    edNumer_Seryjny->setFocusPolicy(Qt::NoFocus);
    Pozycja(lcMainGroupControls, QStringLiteral("Numer_Seryjny"), QStringLiteral("Nr seryjny"), edNumer_Seryjny);
    edFk_Prc_Zalogowany = pracownikEtapu(lcMainGroupControls, "edFk_Prc_Zalogowany", "Pracownik");
    // The assigned worker and the warning icon share a row of their own, so the icon stands beside
    // the name it concerns.
    auto *wiersz = new w::LayoutGroup(QStringLiteral("lcgPrzydzielony"), w::LayoutGroup::Horizontal);
    edFk_Prc = pracownikEtapu(wiersz, "edFk_Prc", "Pracownik przydzielony");
    // Built in every case; whether it is seen is settled in AfterCreate, when the keys can be
    // compared.
    imgAlert = new QLabel;
    imgAlert->setObjectName(QStringLiteral("imgAlert"));
    imgAlert->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(20, 20));
    imgAlert->setToolTip(QStringLiteral("Pracownik przydzielony do etapu różni się od pracownika "));
    Pozycja(wiersz, QStringLiteral("Alert"), QString(), imgAlert)->setCaptionVisible(false);
    lcMainGroupControls->addItem(wiersz);
    // The editor stops at 200 characters, the same number the OPIS link carries in
    // PrzypiszKontrolki; keep the two equal.
    meOpis = Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo,
                                 [](w::EditProperties &e) { e.maxLength = 200; });
    Pozycja(lcMainGroupControls, QStringLiteral("Opis"), QStringLiteral("Opis operacji"), meOpis);
}

TfrZmienEtapDlg::~TfrZmienEtapDlg() = default;

void TfrZmienEtapDlg::PrzypiszKontrolki()
{
    // Both wrappers are kept as members besides being linked, because AfterCreate sets their views
    // and reads their keys.
    m_zalogowany = new TvynEditId2(edFk_Prc_Zalogowany, QStringLiteral("0"));
    m_przydzielony = new TvynEditId2(edFk_Prc, QStringLiteral("0"));
    TvynDbControlLinks2 m;
    m[QStringLiteral("NUMER_SERYJNY")] = {new TvynDbControl2(edNumer_Seryjny, QString(), 0),
                                          QStringLiteral("Numer seryjny"), 20, true};
    m[QStringLiteral("FK_PRC_ZALOGOWANY")] = {m_zalogowany, QStringLiteral("Pracownik zatwierdzający operację"), 35,
                                              true};
    m[QStringLiteral("FK_PRC")] = {m_przydzielony, QStringLiteral("Pracownik przydzielony do operacji"), 35, true};
    m[QStringLiteral("OPIS")] = {new TvynDbControl2(meOpis, QString(), 0), QStringLiteral("Opis oeracji"), 200, true};
    RejestrujKontrolki(&m);
}

void TfrZmienEtapDlg::AfterCreate()
{
    // The views are attached before the base AfterCreate runs, and the keys are read only after
    // it. Without AppIF the codes have no source, but the comparison below is still made.
    if (AppIF) {
        m_zalogowany->SetView(AppIF->Tables.Val(IDX("MI_PRC")), QStringLiteral("KOD"), QString());
        m_przydzielony->SetView(AppIF->Tables.Val(IDX("MI_PRC")), QStringLiteral("KOD"), QString());
    }
    TxfrDialog::AfterCreate();
    // Key 0 stands for nobody logged in, so the field says so in words instead of staying blank.
    if (m_zalogowany->GetId() == 0)
        edFk_Prc_Zalogowany->setText(QStringLiteral("Pracownik niezalogowany"));
    // Keys 5 and 7 show the icon, 5 and 5 hide it. Nobody logged in with worker 7 assigned also
    // shows it, while 0 on both sides counts as equal and hides it.
    imgAlert->setVisible(m_zalogowany->GetId() != m_przydzielony->GetId());
}

#include "moc_ufrZmienEtapDlg.cpp"
