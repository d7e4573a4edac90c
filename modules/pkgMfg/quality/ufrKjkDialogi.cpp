// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrKjkDialogi.h"

#include "Editors.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

#include <QLabel>

namespace w = vyn::widgets;
namespace v = vyn::views;

namespace {

// The editor's value goes through toBool, so a box holding no value counts as unticked.
bool zaznaczony(const w::CheckBoxEdit *ck)
{
    return ck->value().toBool();
}

// Setting a value here may run the handlers connected to valueChanged; they are written so that
// such a chain ends by itself.
void ustaw(w::CheckBoxEdit *ck, bool zaznacz)
{
    ck->setValue(zaznacz);
}

}   // namespace

TfrPrtIloscDlg::TfrPrtIloscDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frPrtIloscDlg"));
    // The title depends only on REZERWACJA_ILOSCI being exactly "1"; any other value, or none,
    // gives the batch-split title. The entry field and its binding are the same in both cases.
    stxTytul->setText(AppLog::vynValue(Params, QStringLiteral("REZERWACJA_ILOSCI")) == QLatin1String("1")
                          ? QStringLiteral(" · REZERWACJA ILOŚCI · ")
                          : QStringLiteral(" · ROZDZIELENIE PARTII · "));
    // The label was sized before this text was set, so it is fitted again to the new one.
    stxTytul->adjustSize();
    meIlosc = v::Edytor<w::CalcEdit>(QStringLiteral("meIlosc"), w::EditKind::Calc);
    v::Pozycja(lcMainGroupControls, QStringLiteral("Ilosc"), QStringLiteral("Ilość"), meIlosc);
}

TfrPrtIloscDlg::~TfrPrtIloscDlg() = default;

void TfrPrtIloscDlg::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    m[QStringLiteral("ILOSC")] = {new TvynDbControl2(meIlosc, QStringLiteral("0"), 0), QStringLiteral("opis..."), 18,
                                  true};
    RejestrujKontrolki(&m);
}

// Builds the code field and the three option boxes, then connects each box to its handler. The
// boxes only get their starting state in AfterCreate, once PrzypiszKontrolki has bound them.
TfrKjkZakonczDlg::TfrKjkZakonczDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frKjkZakonczDlg"));
    stxTytul->setText(QStringLiteral(" ZAKOŃCZENIE KONTROLI "));
    stxTytul->adjustSize();
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcMainGroupHeader"), false);
    edKod = v::Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    v::Pozycja(lcMainGroupControls, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);
    // The layout item takes the box's name without its first two letters: "ckWydziel" gives the
    // item "Wydziel". The caption is read as UTF-8 because it may hold Polish letters; the name is
    // plain ASCII.
    const auto pole = [this](const char *nazwa, const char *podpis) {
        auto *ck = v::Edytor<w::CheckBoxEdit>(QLatin1String(nazwa), w::EditKind::CheckBox);
        v::Pozycja(lcMainGroupControls, QLatin1String(nazwa).mid(2), QString::fromUtf8(podpis), ck);
        return ck;
    };
    ckWydziel = pole("ckWydziel", "Wydziel wadliwe partie");
    ckGeneruj = pole("ckGeneruj", "Generuj zwrot do dostawcy z wadliwej partii");
    ckGenerujCalyZwrot = pole("ckGenerujCalyZwrot", "Generuj zwrot do dostawcy całej partii");
    connect(ckWydziel, &w::EditorWidget::valueChanged, this, &TfrKjkZakonczDlg::ckWydzielClick);
    connect(ckGeneruj, &w::EditorWidget::valueChanged, this, &TfrKjkZakonczDlg::ckGenerujClick);
    connect(ckGenerujCalyZwrot, &w::EditorWidget::valueChanged, this, &TfrKjkZakonczDlg::ckGenerujCalyZwrotClick);
}

TfrKjkZakonczDlg::~TfrKjkZakonczDlg() = default;

void TfrKjkZakonczDlg::PrzypiszKontrolki()
{
    // The three boxes share one kind of binding, CheckBoxStd with false, so they exchange their
    // state in the same form.
    const auto znacznik = [](w::CheckBoxEdit *ck) { return new TvynDbControl2(ck, TAppInterface::CheckBoxStd, false); };
    TvynDbControlLinks2 m;
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), QStringLiteral("Kod"), 20, false};
    m[QStringLiteral("WYDZIEL_WADLIWE_PARTIE")] = {znacznik(ckWydziel), QStringLiteral("opis..."), 35, true};
    m[QStringLiteral("GENERUJ_ZWROT")] = {znacznik(ckGeneruj), QStringLiteral("opis..."), 35, true};
    m[QStringLiteral("GENERUJ_CALY_ZWROT")] = {znacznik(ckGenerujCalyZwrot), QStringLiteral("opis..."), 35, true};
    RejestrujKontrolki(&m);
}

// A missing REZERWACJA_PARTII falls back to 0 and counts as not reserved; any other number than 0
// counts as reserved.
bool TfrKjkZakonczDlg::partiaZarezerwowana() const
{
    return AppLog::vynIntValue(Wartosci, QStringLiteral("REZERWACJA_PARTII"), 0) != 0;
}

void TfrKjkZakonczDlg::AfterCreate()
{
    TxfrDialog::AfterCreate();
    edKod->setEnabled(false);
    // The two returns follow the split, which starts unticked.
    ckWydzielClick();
    // This must come after ckWydzielClick, which clears the whole-batch return while the split is
    // unticked. With REZERWACJA_PARTII 0 the form therefore opens with the defective-part return
    // cleared and locked, and the whole-batch return ticked.
    if (!partiaZarezerwowana()) {
        ustaw(ckGeneruj, false);
        ckGeneruj->setEnabled(false);
        ustaw(ckGenerujCalyZwrot, true);
    }
    // Comes last so that it overrides everything set above: even the whole-batch return just
    // ticked for an unreserved batch is cleared, and all three boxes are locked.
    if (AppLog::vynValue(Params, QStringLiteral("_@ZAKONCZ_BEZ_OPCJI"), QStringLiteral("0")) == QLatin1String("1"))
        for (w::CheckBoxEdit *ck : {ckWydziel, ckGeneruj, ckGenerujCalyZwrot}) {
            ustaw(ck, false);
            ck->setEnabled(false);
        }
}

// Ticking the split only unlocks the returns and ticks neither. Unticking it locks and clears
// both, so no return can stay chosen without a split.
void TfrKjkZakonczDlg::ckWydzielClick()
{
    const bool wydziel = zaznaczony(ckWydziel);
    ckGeneruj->setEnabled(wydziel);
    ckGenerujCalyZwrot->setEnabled(wydziel);
    if (!wydziel) {
        ustaw(ckGeneruj, false);
        ustaw(ckGenerujCalyZwrot, false);
    }
    // Takes back the unlocking done above when the batch is not reserved. With REZERWACJA_PARTII 0
    // and the split ticked, only the whole-batch return can be chosen.
    if (!partiaZarezerwowana())
        ckGeneruj->setEnabled(false);
}

// Acts only when its own box is ticked. Clearing the other box may call that box's handler, which
// finds it unticked and does nothing, so the two cannot call each other endlessly.
void TfrKjkZakonczDlg::ckGenerujClick()
{
    if (zaznaczony(ckGeneruj))
        ustaw(ckGenerujCalyZwrot, false);
}

// The mirror of ckGenerujClick: the return ticked last wins, and both may be unticked together.
void TfrKjkZakonczDlg::ckGenerujCalyZwrotClick()
{
    if (zaznaczony(ckGenerujCalyZwrot))
        ustaw(ckGeneruj, false);
}

#include "moc_ufrKjkDialogi.cpp"
