// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrZtwDokDlg.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uLogDew.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <array>

namespace w = vyn::widgets;
using AppLog::vynValue;

namespace {

// Sent as _@WYBOR_SZABLONU by the print and preview buttons. The mail path does not use it.
const QString kTakZtw = QStringLiteral("1");
const QString kOryginalKopia = QStringLiteral("ORYGINAL_KOPIA");
const QString kSzablonZtw = QStringLiteral("_@WSC_ID");
constexpr int kBokZtw = 100;
constexpr int kBezWysylki = 110;
// Taken off on top of kBezWysylki when both cases apply: 560 - 110 - 220 leaves a dialog 230 wide.
constexpr int kBezOryginaluIKopii = 220;

// The buttons left to right: name, caption, picture.
struct PrzyciskZtw
{
    const char *nazwa;
    const char *tekst;
    const char *obraz;
};
// The order is tied to the constructor, which takes the pointers by index: entry 0 becomes
// btDrukuj and entry 4 btWyslij. Moving an entry without changing those assignments gives a button
// the click handler and the hiding rules of another.
constexpr std::array<PrzyciskZtw, 5> kPrzyciskiZtw{{
    {"btDrukuj", "DRUKUJ DOKUMENT", "document-print"},
    {"btDrkOrg", "DRUKUJ ORYGINAŁ", "document-print"},
    {"btKopia", "DRUKUJ KOPIĘ", "edit-copy"},
    {"btPodglad", "PODGLĄD WYDRUKU", "document-print-preview"},
    {"btWyslij", "WYŚLIJ E-MAILEM", "mail-send"},
}};

// The keys of the two print buttons; the preview leaves out PODGLAD.
TAppMapa parametryWydruku(bool podglad)
{
    // A fresh map for each click, so the keys a handler adds, such as ORYGINAL_KOPIA, do not reach
    // the next click.
    TAppMapa p{{QStringLiteral("WYDRUKOWANY"), QStringLiteral("0")}, {QStringLiteral("_@WYBOR_SZABLONU"), kTakZtw}};
    if (!podglad)
        p[QStringLiteral("PODGLAD")] = QStringLiteral("0");
    return p;
}

}   // namespace

TfrZtwDokDlg::TfrZtwDokDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frZtwDokDlg"));
    stxTytul->setText(QStringLiteral(" · DOKUMENT · "));
    btZatwierdz->hide();
    btAnuluj->setText(QStringLiteral("Zamknij"));
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcMainGroupHeader"), false);
    // Never shown: the editor exists so that FK_DEW of the values map has a control to be bound
    // to. PrzypiszKontrolki wraps it in m_dokument, from which dokument() reads the key.
    edFk_Dew = vyn::views::Edytor<w::ButtonEdit>(QStringLiteral("edFk_Dew"), w::EditKind::ButtonEdit);
    edFk_Dew->hide();

    auto *rzad = new QWidget(this);
    rzad->setObjectName(QStringLiteral("paPrzyciski"));
    auto *uklad = new QHBoxLayout(rzad);
    std::array<QToolButton *, 5> przyciski{};
    for (std::size_t i = 0; i < kPrzyciskiZtw.size(); ++i) {
        auto *b = new QToolButton(rzad);
        b->setObjectName(QLatin1String(kPrzyciskiZtw[i].nazwa));
        // The captions hold Polish letters such as Ę and Ł, so they are read as UTF-8. The object
        // names and icon names are plain ASCII, for which Latin-1 is enough.
        b->setText(QString::fromUtf8(kPrzyciskiZtw[i].tekst));
        b->setIcon(QIcon::fromTheme(QLatin1String(kPrzyciskiZtw[i].obraz)));
        b->setIconSize(QSize(48, 48));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setFixedSize(kBokZtw, kBokZtw);
        QFont f = b->font();
        f.setBold(true);
        f.setPixelSize(8);   // the longest caption fits the button
        b->setFont(f);
        uklad->addWidget(b);
        przyciski[i] = b;
    }
    btDrukuj = przyciski[0];
    btDrkOrg = przyciski[1];
    btKopia = przyciski[2];
    btPodglad = przyciski[3];
    btWyslij = przyciski[4];
    vyn::views::Pozycja(lcMainGroupControls, QStringLiteral("Przyciski"), QString(), rzad)->setCaptionVisible(false);
    connect(btDrukuj, &QToolButton::clicked, this, &TfrZtwDokDlg::btDrukujClick);
    connect(btDrkOrg, &QToolButton::clicked, this, &TfrZtwDokDlg::btDrkOrgClick);
    connect(btKopia, &QToolButton::clicked, this, &TfrZtwDokDlg::btKopiaClick);
    connect(btPodglad, &QToolButton::clicked, this, &TfrZtwDokDlg::btPodgladClick);
    connect(btWyslij, &QToolButton::clicked, this, &TfrZtwDokDlg::btWyslijClick);

    // The width follows the buttons left visible: 560 with sending, 560 - 110 = 450 without.
    // AfterCreate may narrow it further, starting from the width set here.
    int szerokosc = iSZEROKOSC;
    if (AppLog::vynIntValue(params, QStringLiteral("TYLKO_WYDRUKI"), 0) != 0) {
        btWyslij->hide();
        szerokosc -= kBezWysylki;
    }
    resize(szerokosc, height());
}

TfrZtwDokDlg::~TfrZtwDokDlg() = default;

void TfrZtwDokDlg::PrzypiszKontrolki()
{
    m_dokument = new TvynEditId2(edFk_Dew, QStringLiteral("0"));
    m_dokument->SetView(AppIF ? AppIF->Tables.Val(IDX("MI_DEW")) : nullptr, QStringLiteral("KOD"), QString());
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_DEW")] = {m_dokument, QStringLiteral("opis..."), 10, false};
    RejestrujKontrolki(&m);
}

void TfrZtwDokDlg::AfterCreate()
{
    TxfrDialog::AfterCreate();
    // Just the value 1 turns the mode on. An empty or unreadable setting, another number or no
    // AppData leaves the original and copy buttons in place.
    m_jedenWydruk =
        AppData && vyn::rtl::StrToIntDef(AppData->Val(mapy::kStanowisko, QStringLiteral("JEDEN_WYDRUK")), 0) == 1;
    TvynTable *dokumenty = AppIF ? AppIF->Tables.Val(IDX("MI_DEW")) : nullptr;
    TvynTable *kontrahenci = AppIF ? AppIF->Tables.Val(IDX("MI_KNT")) : nullptr;
    TMapa naglowek;
    if (dokumenty)
        dokumenty->SelectRecordPk(&naglowek, QString::number(dokument()), true);
    // A document without a contractor counts as one copy, as a contractor row gone does.
    QString kopie;
    const int kontrahent = vyn::rtl::StrToIntDef(vynValue(&naglowek, QStringLiteral("FK_KNT")), 0);
    if (kontrahenci && kontrahent > 0)
        kontrahenci->SelectFieldPk(kopie, QStringLiteral("ILOSC_KOPII_DOKUMENTOW"), QString::number(kontrahent));
    // The default 1 stands in for text that is no number. A stored 0 stays 0, and the set is then
    // the original alone; with 3 it is one original and three copies.
    m_kopie = vyn::rtl::StrToIntDef(kopie, 1);
    // In this mode a document is not split into original and copy: both buttons go, and the
    // remaining print and preview send no ORYGINAL_KOPIA.
    if (m_jedenWydruk) {
        btDrkOrg->hide();
        btKopia->hide();
        resize(width() - kBezOryginaluIKopii, height());
    }
    stxTytul->setText(QStringLiteral(" · DOKUMENT ") + vynValue(&naglowek, QStringLiteral("KOD"))
                      + QStringLiteral(" · "));
    // The label takes the size of its new text first, since the text from the constructor was
    // shorter, and is centred afterwards.
    stxTytul->adjustSize();
    CentrujTytul();
}

// Answers 0 as long as PrzypiszKontrolki has not made m_dokument.
int TfrZtwDokDlg::dokument() const
{
    return m_dokument ? m_dokument->GetId() : 0;
}

// Hands nothing back to the caller. What a print reports is found in m_wynik, which lives as long
// as the dialog and is shared by all the buttons.
void TfrZtwDokDlg::drukuj(TMapa &params)
{
    TLog::OperacjaObiektu(IDX("MI_DEW"), sloty::dew::kDrukujDokument, &params, this, dokument(), &m_wynik);
}

void TfrZtwDokDlg::btDrukujClick()
{
    TMapa p = parametryWydruku(false);
    if (m_jedenWydruk) {
        drukuj(p);
        return;
    }
    p[kOryginalKopia] = QStringLiteral("O");
    drukuj(p);
    // The template used for the original is carried over to the copies. If the first print leaves
    // 12 under _@WSC_ID, p takes "12" for the whole loop. The key is then erased from m_wynik, so
    // that this 12 is not taken for the choice of a later set.
    const int szablon = AppLog::vynIntValue(&m_wynik, kSzablonZtw, 0);
    if (szablon > 0) {
        p[kSzablonZtw] = QString::number(szablon);
        m_wynik.erase(kSzablonZtw);
    }
    p[kOryginalKopia] = QStringLiteral("K");
    for (int i = 0; i < m_kopie; ++i)
        drukuj(p);
}

void TfrZtwDokDlg::btDrkOrgClick()
{
    TMapa p = parametryWydruku(false);
    p[kOryginalKopia] = QStringLiteral("O");
    drukuj(p);
}

// One copy for each click, whatever number Kopie() gives.
void TfrZtwDokDlg::btKopiaClick()
{
    TMapa p = parametryWydruku(false);
    p[kOryginalKopia] = QStringLiteral("K");
    drukuj(p);
}

void TfrZtwDokDlg::btPodgladClick()
{
    TMapa p = parametryWydruku(true);
    // The preview shows the original of the set, or the undivided print in the one-print mode, to
    // match what btDrukujClick prints first.
    if (!m_jedenWydruk)
        p[kOryginalKopia] = QStringLiteral("O");
    drukuj(p);
}

void TfrZtwDokDlg::btWyslijClick()
{
    // The mail operation gets the document both as _ID_DEW in the map and as the object's key.
    // None of the print keys go with it.
    TMapa p{{QStringLiteral("_ID_DEW"), QString::number(dokument())}};
    TLog::OperacjaObiektu(IDX("MI_DEW"), sloty::dew::kWyslijDokument, &p, this, dokument(), &m_wynik);
}
