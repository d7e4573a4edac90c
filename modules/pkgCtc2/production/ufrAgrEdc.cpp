// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrAgrEdc.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uvynFormularz.h"

#include <QLabel>
#include <QTime>

namespace w = vyn::widgets;

namespace {

// One text for both hour links in PrzypiszKontrolki, so the two fields can't drift apart.
const QString kCzas = QStringLiteral("Czas");

// The hour as the form's default: the time's text read back as a date-time.
QDateTime godzinaDomyslna(int h)
{
    // The hour must lie within 0 to 23, as QTime(h, 0) is invalid beyond that. For 8 the time 8:00
    // is written out as text and parsed again; text that can't be parsed gives a null QDateTime,
    // not some other hour.
    return vyn::rtl::StrToDateTimeDef(vyn::rtl::TimeToStr(QTime(h, 0)), QDateTime());
}

w::TimeEdit *edytorGodziny(const QString &nazwa)
{
    // A single H keeps the hour without a leading zero, so eight o'clock shows as 8:00 and not
    // 08:00.
    return vyn::views::Edytor<w::TimeEdit>(nazwa, w::EditKind::Time,
                                           [](w::EditProperties &e) { e.dateDisplayFormat = QStringLiteral("H:mm"); });
}

}   // namespace

// Builds the editors and their layout; values and limits are tied to them later, in
// PrzypiszKontrolki, which relies on every editor made here.
TfrAgrEdc::TfrAgrEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    using vyn::views::Edytor;
    using vyn::views::Pozycja;
    setObjectName(QStringLiteral("frAgrEdc"));
    edKod = Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);
    dtGodzina_Pracy_Od = edytorGodziny(QStringLiteral("dtGodzina_Pracy_Od"));
    dtGodzina_Pracy_Do = edytorGodziny(QStringLiteral("dtGodzina_Pracy_Do"));
    // A horizontal group of its own puts both hours on one row, read as one phrase: "Czas pracy
    // od" 8:00 "do" 16:00.
    auto *godziny = new w::LayoutGroup(QStringLiteral("lcgGodziny"), w::LayoutGroup::Horizontal);
    Pozycja(godziny, QStringLiteral("Godzina_Pracy_Od"), QStringLiteral("Czas pracy od"), dtGodzina_Pracy_Od);
    Pozycja(godziny, QStringLiteral("Godzina_Pracy_Do"), QStringLiteral(" do"), dtGodzina_Pracy_Do);
    // The place of this call sets the row's place: hours first, then the identifier and the
    // remarks.
    lcgMainControls->addItem(godziny);
    edNumer_Seryjny = Edytor<w::TextEdit>(QStringLiteral("edNumer_Seryjny"), w::EditKind::Text);
    Pozycja(lcgMainControls, QStringLiteral("Numer_Seryjny"), QStringLiteral("Identyfikator"), edNumer_Seryjny);
    meUwagi = Edytor<w::MemoEdit>(QStringLiteral("meUwagi"), w::EditKind::Memo);
    Pozycja(lcgMainControls, QStringLiteral("Uwagi"), QStringLiteral("Uwagi"), meUwagi);
    stxTytul->setText(edycja ? QStringLiteral(" · EDYCJA GRUPY AKORDOWEJ · ")
                             : QStringLiteral(" · NOWA GRUPA AKORDOWA · "));
    // The two titles differ in length, so the label is measured again once its text is set.
    stxTytul->adjustSize();
}

TfrAgrEdc::~TfrAgrEdc() = default;

void TfrAgrEdc::PrzypiszKontrolki()
{
    // The code and the identifier stop at their columns' lengths (35 and 50), below the 100 asked
    // for, so that a longer text is never refused by the database on saving.
    TvynDbControlLinks2 linki;
    linki[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), QStringLiteral("kod"), 35, true};
    linki[QStringLiteral("NUMER_SERYJNY")] = {new TvynDbControl2(edNumer_Seryjny, QString(), 0),
                                              QStringLiteral("identyfikator"), 50, true};
    linki[QStringLiteral("UWAGI")] = {new TvynDbControl2(meUwagi, QString(), 0), QStringLiteral("opis..."), 500, true};
    // The third argument is the hour a new group starts with, 8 here and 16 below. A time has no
    // text length to limit, hence the 0.
    linki[QStringLiteral("GODZINA_PRACY_OD")] = {new TvynDbControl2(dtGodzina_Pracy_Od, QString(), godzinaDomyslna(8)),
                                                 kCzas, 0, true};
    linki[QStringLiteral("GODZINA_PRACY_DO")] = {new TvynDbControl2(dtGodzina_Pracy_Do, QString(), godzinaDomyslna(16)),
                                                 kCzas, 0, true};
    // The map is local and handed over by address, so all links must be entered before this call.
    RejestrujKontrolki(&linki);
}
