// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrWscEdc.h"

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogWsc.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QToolButton>

namespace w = vyn::widgets;

namespace {

// One sort section: its number, the parameters naming its data set and fields, its widgets and
// the columns its edits are bound to.
struct TOpisSekcji
{
    // The number that ControlsDep and sekcja take. It is not the row's index: the rows carry 2, 1
    // and 3.
    int numer;
    // This and aliasyPol are names of parameters, not the data itself; ControlsDep looks their
    // values up in Params.
    const char *nazwaZbioru;
    const char *aliasyPol;
    const char *grupa;
    const char *combo;
    const char *edAliasy;
    const char *edPola;
    const char *kolumnaAliasow;
    const char *kolumnaPol;
    const char *rosnaco;
    const char *malejaco;
    const char *czysc;
};

// In the order shown: the master data set, the first and the second detail.
constexpr TOpisSekcji kSekcjeWsc[] = {
    {2, "DS_NAME", "FIELD_ALIASES", "lcgSortowanie", "cbDSFields", "edSortowanieAliasy", "edSortowanie",
     "SORTOWANIE_ALIASY", "SORTOWANIE", "sbDodajSortowanie", "sbSortowanieDesc", "btSortowanieCzysc"},
    {1, "DETAIL_DS_NAME", "DETAIL_FIELD_ALIASES", "lcgSortowanieDetail", "cbDetailDSFields", "edSortowanieDetailAliasy",
     "edSortowanieDetail", "SORTOWANIE_DETAIL_ALIASY", "SORTOWANIE_DETAIL", "sbDodajSortowanieDetail",
     "sbSortowanieDetailDesc", "sbSortowanieDetailCzysc"},
    {3, "DETAIL2_DS_NAME", "DETAIL2_FIELD_ALIASES", "lcgSortowanieDetail2", "cbDetail2DSFields",
     "edSortowanieDetail2Aliasy", "edSortowanieDetail2", "SORTOWANIE_DETAIL2_ALIASY", "SORTOWANIE_DETAIL2",
     "sbDodajSortowanieDetail2", "sbSortowanieDetailDesc2", "sbSortowanieDetail2Czysc"},
};

w::TextEdit *poleWsc(const char *nazwa, bool tylkoOdczyt = false)
{
    auto *e = vyn::views::Edytor<w::TextEdit>(QLatin1String(nazwa), w::EditKind::Text);
    e->setReadOnly(tylkoOdczyt);
    return e;
}

QToolButton *przyciskWsc(const char *nazwa, const QString &tekst, const QString &podpowiedz)
{
    auto *b = new QToolButton;
    b->setObjectName(QLatin1String(nazwa));
    b->setText(tekst);
    b->setToolTip(podpowiedz);
    return b;
}

w::CheckBoxEdit *flagaWsc(const char *nazwa, const QString &podpis)
{
    return vyn::views::Edytor<w::CheckBoxEdit>(QLatin1String(nazwa), w::EditKind::CheckBox, [&](w::EditProperties &e) {
        e.extra[QStringLiteral("Caption")] = podpis;
    });
}

QString tekstWsc(const w::TextEdit *e)
{
    return e->value().toString();
}

// "FIELD=Alias" lines; a line beginning with "-", without "=" or an alias is left out.
std::vector<std::pair<QString, QString>> aliasyWsc(const QString &tekst)
{
    std::vector<std::pair<QString, QString>> pary;
    for (QString linia : tekst.split(u'\n')) {
        // Trimming comes before the tests, so leading spaces do not hide a "-" and the carriage
        // return of a CRLF line is dropped.
        linia = linia.trimmed();
        // The first "=" divides the line: "A=B=C" is field A with the alias "B=C". A line starting
        // with "=" has position 0 and is skipped as having no field.
        const qsizetype rowna = linia.indexOf(u'=');
        if (linia.startsWith(u'-') || rowna < 1)
            continue;
        const QString alias = linia.mid(rowna + 1).trimmed();
        // The alias goes first because it becomes the map's key: "NAZWA = Towar" gives the pair
        // Towar, NAZWA.
        if (!alias.isEmpty())
            pary.emplace_back(alias, linia.left(rowna).trimmed());
    }
    return pary;
}

}   // namespace

// Creates the fixed fields first and the sort sections after them, in the order of kSekcjeWsc. The
// sections are still without aliases here: their captions, choices and visibility come from
// ControlsDep, which BeforeShow calls for each of them.
TfrWscEdc::TfrWscEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frWscEdc"));
    using vyn::views::Pozycja;
    edKod = poleWsc("edKod");
    Pozycja(lcgMainControls, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);
    edOpis = poleWsc("edOpis");
    Pozycja(lcgMainControls, QStringLiteral("Opis"), QStringLiteral("Opis"), edOpis);
    ckDomyslny = flagaWsc("ckDomyslny", QStringLiteral("Używaj tego szablonu jako domyślnego"));
    lcgMainControls->addItem(ckDomyslny);
    ckNieaktywny = flagaWsc("ckNieaktywny", QStringLiteral("Nieaktywny"));
    lcgMainControls->addItem(ckNieaktywny);
    // Bound but never shown: the report group, set by the caller.
    edGrupa = poleWsc("edGrupa");
    // This edit is put in no layout, so it gets its parent by hand; the form then owns it and
    // deletes it.
    edGrupa->setParent(this);
    edGrupa->hide();

    for (int i = 0; i < int(m_sekcje.size()); ++i)
        zbudujSekcje(i);
    vyn::views::TytulFormularza(*this,
                                edycja ? QStringLiteral(" · EDYCJA DEFINICJI SZABLONU WYDRUKU · ")
                                       : QStringLiteral(" · NOWY SZABLON WYDRUKU · "));
}

TfrWscEdc::~TfrWscEdc() = default;

// Builds the widgets described by row i of kSekcjeWsc and keeps them in m_sekcje[i], so the table
// and the array must have the same length and order. i runs from 0 to 2. The widgets are also
// stored in the form's public members, which point to the same objects and not to copies.
void TfrWscEdc::zbudujSekcje(int i)
{
    const TOpisSekcji &o = kSekcjeWsc[i];
    TSekcja &s = m_sekcje[size_t(i)];
    s.grupa = new w::LayoutGroup(QLatin1String(o.grupa), w::LayoutGroup::Vertical);
    s.grupa->setCaption(QStringLiteral(" Sortowanie danych z gałęzi: "));
    lcgMainControls->addItem(s.grupa);

    s.combo = new QComboBox;
    s.combo->setObjectName(QLatin1String(o.combo));
    s.combo->setEditable(false);   // only the offered aliases
    auto *rosnaco = przyciskWsc(o.rosnaco, QStringLiteral("+"), QStringLiteral("Sortowanie rosnąco"));
    auto *malejaco = przyciskWsc(o.malejaco, QStringLiteral("-"), QStringLiteral("Sortowanie malejąco"));
    auto *czysc = przyciskWsc(o.czysc, QStringLiteral("Wyczyść"), QStringLiteral("Wyczyść"));
    // The combo and its three buttons share one widget, because they take a single position in the
    // section's layout.
    auto *rzad = new QWidget;
    auto *uklad = new QHBoxLayout(rzad);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(s.combo, 1);
    for (QToolButton *b : {rosnaco, malejaco, czysc})
        uklad->addWidget(b);
    vyn::views::Pozycja(s.grupa, QLatin1String(o.combo), QStringLiteral("Pole"), rzad);

    // Read-only for the user: the alias text is changed through the section's buttons, which write
    // the field names at the same time.
    s.aliasy = poleWsc(o.edAliasy, true);
    vyn::views::Pozycja(s.grupa, QLatin1String(o.edAliasy), QStringLiteral("Sortowanie"), s.aliasy);
    s.pola = poleWsc(o.edPola);
    // The layout item is kept besides the edit because BeforeShow shows or hides the whole item.
    s.polaPozycja = vyn::views::Pozycja(s.grupa, QLatin1String(o.edPola), QStringLiteral("Pola"), s.pola);

    // Pairs the index with the maps: 0 is section 2 with Aliasy1, 1 is section 1 with Aliasy2, 2
    // is section 3 with Aliasy3.
    static constexpr TAliasy TfrWscEdc::*kMapy[] = {&TfrWscEdc::Aliasy1, &TfrWscEdc::Aliasy2, &TfrWscEdc::Aliasy3};
    s.mapa = &(this->*kMapy[i]);
    // Addresses of the public pointers, so that the index picks the member that receives the new
    // widget.
    QComboBox **comba[] = {&cbDSFields, &cbDetailDSFields, &cbDetail2DSFields};
    w::TextEdit **aliasy[] = {&edSortowanieAliasy, &edSortowanieDetailAliasy, &edSortowanieDetail2Aliasy};
    w::TextEdit **pola[] = {&edSortowanie, &edSortowanieDetail, &edSortowanieDetail2};
    *comba[i] = s.combo;
    *aliasy[i] = s.aliasy;
    *pola[i] = s.pola;

    // The handlers outlive this call, so they capture i by value and look the section up again on
    // each click; a reference to the local s or o would not do for i itself.
    for (const auto &[przycisk, malejace] : {std::pair{rosnaco, false}, std::pair{malejaco, true}})
        connect(przycisk, &QToolButton::clicked, this, [this, i, malejace] {
            const TSekcja &t = m_sekcje[size_t(i)];
            Sortuj(t.aliasy, t.pola, malejace, *t.mapa, t.combo);
        });
    connect(czysc, &QToolButton::clicked, this, [this, i] {
        const TSekcja &t = m_sekcje[size_t(i)];
        // Both texts are emptied together, since Sortuj judges by the alias text alone whether a
        // separator is needed in either.
        t.pola->changeValue(QString());
        t.aliasy->changeValue(QString());
    });
}

// Translates a section number into its state: 2 gives element 0, 1 gives element 1, 3 gives
// element 2. Any other number gives null, which the caller has to test.
TfrWscEdc::TSekcja *TfrWscEdc::sekcja(int numer)
{
    for (size_t i = 0; i < m_sekcje.size(); ++i)
        if (kSekcjeWsc[i].numer == numer)
            return &m_sekcje[i];
    return nullptr;
}

void TfrWscEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    const auto tekst = [&](const char *kolumna, w::TextEdit *e, const char *podpis, int dlugosc, bool edytowalne) {
        m[QLatin1String(kolumna)] = {new TvynDbControl2(e, QString(), 0), QString::fromUtf8(podpis), dlugosc,
                                     edytowalne};
    };
    tekst("KOD", edKod, "Kod", 35, true);
    tekst("OPIS", edOpis, "opis...", 1000, true);
    tekst("GRUPA", edGrupa, "opis...", 10, true);
    for (const auto &[kolumna, flaga] : {std::pair{"DOMYSLNY", ckDomyslny}, std::pair{"NIEAKTYWNY", ckNieaktywny}})
        m[QLatin1String(kolumna)] = {new TvynDbControl2(flaga, &TAppInterface::CheckBoxStd, false),
                                     QStringLiteral("opis..."), 10, true};
    for (size_t i = 0; i < m_sekcje.size(); ++i) {
        tekst(kSekcjeWsc[i].kolumnaPol, m_sekcje[i].pola, "opis...", 1000, false);
        tekst(kSekcjeWsc[i].kolumnaAliasow, m_sekcje[i].aliasy, "opis...", 1000, false);
    }
    RejestrujKontrolki(&m);
}

void TfrWscEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    // A stored default stays the default: another template takes the flag from it.
    if (TrybEdycji && vyn::views::Zaznaczony(ckDomyslny))
        ckDomyslny->setEnabled(false);
    for (int numer : {1, 2, 3})
        ControlsDep(numer);
    const bool vyn = AppData && AppData->Val(mapy::kUzytkownik, QStringLiteral("VYN")) == QLatin1String("1");
    // Hides the field-name item only. The alias text stays visible to everyone, and the buttons go
    // on writing both texts whether or not the field names are shown.
    for (const TSekcja &s : m_sekcje)
        s.polaPozycja->setVisible(vyn);
    // Comes after the sections and field-name items have been shown or hidden, since these decide
    // how much the form has to hold.
    SetFormWeightAndHeight();
}

void TfrWscEdc::ControlsDep(int numer)
{
    TSekcja *s = sekcja(numer);
    if (!s) {
        AppIF->Kom(QStringLiteral("Próba wywołania nieistniejącej sekcji ") + QString::number(numer)
                       + QStringLiteral("!"),
                   vynKmn::kmnBlad);
        return;
    }
    // The distance from the start of m_sekcje is the row in kSekcjeWsc. For number 2 it is 0, so
    // the number itself could not serve as the index.
    const TOpisSekcji &o = kSekcjeWsc[s - m_sekcje.data()];
    const QString nazwa = AppLog::vynValue(Params, QLatin1String(o.nazwaZbioru));
    if (nazwa.isEmpty()) {
        s->grupa->hide();
        return;
    }
    s->grupa->setCaption(QStringLiteral(" Sortowanie danych z gałęzi: ") + nazwa);
    // The map and the combo are emptied first, so a repeated call builds the choices afresh and
    // does not add to the old ones.
    s->mapa->clear();
    s->combo->clear();
    for (const auto &[alias, pole] : aliasyWsc(AppLog::vynValue(Params, QLatin1String(o.aliasyPol)))) {
        // The first line with a given alias wins: after "A=Nazwa" a line "B=Nazwa" is ignored, the
        // map keeps A and the combo offers "Nazwa" once.
        if (s->mapa->try_emplace(alias, pole).second)
            s->combo->addItem(alias);
    }
    s->grupa->show();
}

void TfrWscEdc::Sortuj(w::TextEdit *aliasy, w::TextEdit *pola, bool malejaco, TAliasy mapa, const QComboBox *combo)
{
    const QString alias = combo->currentText();
    if (alias.isEmpty())
        return;   // nothing chosen: no sort item without a name
    const auto pole = mapa.find(alias);
    const QString nazwaPola = pole == mapa.end() ? QString() : pole->second;
    QString tekstAliasow = tekstWsc(aliasy);
    QString tekstPol = tekstWsc(pola);
    // One test decides both separators, so the buttons add exactly one item to each list and the
    // n-th alias stays paired with the n-th field.
    if (!tekstAliasow.isEmpty()) {
        tekstAliasow += QStringLiteral(", ");
        tekstPol += QStringLiteral(", ");
    }
    // With "Kod (+)" and "KOD" already there, adding the alias Nazwa of field NAZWA in descending
    // order gives "Kod (+), Nazwa (-)" and "KOD, NAZWA DESC". Ascending order adds no word to the
    // field, being the default in SQL.
    tekstAliasow += alias + (malejaco ? QStringLiteral(" (-)") : QStringLiteral(" (+)"));
    tekstPol += nazwaPola + (malejaco ? QStringLiteral(" DESC") : QString());
    aliasy->changeValue(tekstAliasow);
    pola->changeValue(tekstPol);
}

// Passes the ordinary save to LogWsc::JedenDomyslny as a function, so that the save and the
// clearing of the other default flags run together. With any other logic object the plain save
// runs and no flags are cleared.
int TfrWscEdc::Zatwierdz()
{
    auto *logika = dynamic_cast<LogWsc *>(LogicObject);
    if (!logika)
        return TxfrEdycja::Zatwierdz();
    // The base class must be named in the call: without it the lambda would enter this override
    // again and never reach the save.
    return logika->JedenDomyslny([this] { return TxfrEdycja::Zatwierdz(); });
}
