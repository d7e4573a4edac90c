// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrDzlEdc.h"

#include "Convert.h"
#include "EditItem.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uMchFormularz.h"
#include "uMchPomoc.h"
#include "uvynDbControls2.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <QDateTime>
#include <QLabel>
#include <QPushButton>

using vyn::widgets::LayoutGroup;
using vyn::widgets::LayoutItem;
namespace w = vyn::widgets;

namespace {

// Name of the param that marks a new record; BeforeShow uses it to choose between the two openings
// of the form.
const QString kNowyDzlEdc = QStringLiteral("NOWY");
// Repair and failure are the two kinds the form treats specially. Their codes must agree with
// kRodzajeDzlEdc, which supplies the values of the radio group.
constexpr int kNaprawa = 0;
constexpr int kAwariaDzlEdc = 4;
// Used in both directions: BeforeShow divides stored minutes by it and WczytajWartosci multiplies
// the hours back, so the two must stay paired.
constexpr double kMinutWGodzinie = 60.0;

// Each kind needs a case in utworzDzlEdc, which picks the widget class, and a matching one in
// PrzypiszKontrolki, which casts to that class without a check.
enum class Rodzaj { Tekst, Memo, Radio, Check, Kwota, Liczba, Wybor, Combo, DataCzas };

// One bound field in binding order: its column, editor kind, component name, caption and
// maximum length.
struct OpisPola
{
    const char *pole;
    Rodzaj rodzaj;
    // The first two letters are a prefix that zbudujUklad cuts off to name the layout item, so
    // edKod is placed as Kod. The full name is the key of Uklad::edytory and must be unique.
    const char *nazwa;
    const char *etykieta;
    int dlugosc;
};

// This table drives both the creation of the editors and their binding to columns. A new row here
// also needs a place in zbudujUklad, or its editor is made and bound but not laid out.
const OpisPola kPola[] = {
    {"KOD", Rodzaj::Tekst, "edKod", "Kod", 35},
    {"RODZAJ", Rodzaj::Radio, "rgRodzaj", "Rodzaj", 10},
    {"OPIS", Rodzaj::Memo, "meOpis", "Czynność", 1000},
    {"NIEAKTYWNE", Rodzaj::Check, "ckNieaktywna", "Nieaktywna", 10},
    {"KOSZT", Rodzaj::Kwota, "edKoszt", "Koszt", 0},
    {"FK_DZL_PRC", Rodzaj::Wybor, "edFk_Dzl_Prc", "Pracownik", 10},
    {"GODZINA", Rodzaj::Liczba, "edGodzina", "godz.", 5},
    {"MINUTA", Rodzaj::Liczba, "edMinuta", "min.", 5},
    {"SEKUNDA", Rodzaj::Liczba, "edSekunda", "sec.", 5},
    {"PRIORYTET", Rodzaj::Tekst, "edPriorytet", "Priorytet", 10},
    {"POWIADOMIENIA_OKRES", Rodzaj::Check, "ckPowiadomienia_Okres", "Powiadamiaj", 10},
    {"FK_DZL_OJD", Rodzaj::Combo, "cbFk_Dzl_Ojd", "Okres", 10},
    {"CO_ILE_OKRESOW", Rodzaj::Liczba, "edCo_Ile_Okresow", "Czynność wykonywana okresowo co", 5},
    {"PRZYPOMNIJ_DNI_PRZED", Rodzaj::Liczba, "edPrzypomnij_Dni_Przed", "dni wcześniej", 5},
    {"POWIADOMIENIA_LICZNIK", Rodzaj::Check, "ckPowiadomienia_Licznik", "Powiadamiaj", 10},
    {"CO_ILE_JEDNOSTEK", Rodzaj::Liczba, "edCo_Ile_Jednostek", "Czynność wykonywana cyklicznie wg stanu licznika", 5},
    {"PRZYPOMNIJ_JEDNOSTEK_PRZED", Rodzaj::Liczba, "edPrzypomnij_Jednostek_Przed", "godz. wcześniej", 5},
    {"POWIADOMIENIA_OKRES_OD", Rodzaj::DataCzas, "dtPowiadomienia_Okres_Od", "zaczynając od", 0},
    {"POWIADOMIENIA_LICZNIK_OD", Rodzaj::Liczba, "edPowiadomienia_Licznik_Od", "zaczynając od stanu licznika", 5},
    {"FK_DZL_GDZ", Rodzaj::Wybor, "edFk_Dzl_Gdz", "Grupa", 10},
    {"FK_DZL_KNT", Rodzaj::Wybor, "edFk_Dzl_Knt", "Wykonawca", 10},
};

// The meter values: minutes in the row, whole hours on the form.
const char *const kLicznikowe[] = {"CO_ILE_JEDNOSTEK", "PRZYPOMNIJ_JEDNOSTEK_PRZED", "POWIADOMIENIA_LICZNIK_OD"};
// Pickers a cleared picker saves as NULL.
const char *const kOpcjonalne[] = {"FK_DZL_PRC", "FK_DZL_GDZ", "FK_DZL_KNT"};

// Items of the kind, in display order.
const std::pair<int, const char *> kRodzajeDzlEdc[] = {
    {1, "Przegląd"}, {0, "Naprawa"}, {2, "Remont"}, {3, "Konserwacja"}, {4, "Awaria"}};

QString tekstDzlEdc(const char *t)
{
    // Captions hold Polish letters and need the UTF-8 conversion; the component and column names
    // are plain ASCII and go through fromLatin1.
    return QString::fromUtf8(t);
}

QWidget *utworzDzlEdc(const OpisPola &p)
{
    const QString nazwa = QString::fromLatin1(p.nazwa);
    switch (p.rodzaj) {
    case Rodzaj::Tekst: return mch::Edytor<w::TextEdit>(nazwa, w::EditKind::Text);
    case Rodzaj::Memo: return mch::Edytor<w::MemoEdit>(nazwa, w::EditKind::Memo);
    case Rodzaj::Radio:
        return mch::Edytor<w::RadioGroupEdit>(nazwa, w::EditKind::RadioGroup, [](w::EditProperties &e) {
            // Each choice carries its RODZAJ code, so the order on screen can differ from the
            // numbering: "Przegląd" comes first with code 1.
            for (const auto &[wartosc, opis] : kRodzajeDzlEdc)
                e.choices.push_back(w::EditChoice{wartosc, tekstDzlEdc(opis), -1});
        });
    case Rodzaj::Check:
        return mch::Edytor<w::CheckBoxEdit>(nazwa, w::EditKind::CheckBox, [&](w::EditProperties &e) {
            e.extra[QStringLiteral("Caption")] = tekstDzlEdc(p.etykieta);
        });
    case Rodzaj::Kwota:
        return mch::Edytor<w::CalcEdit>(nazwa, w::EditKind::Calc, [](w::EditProperties &e) { e.decimalPlaces = 2; });
    case Rodzaj::Liczba:
        return mch::Edytor<w::CalcEdit>(nazwa, w::EditKind::Calc, [](w::EditProperties &e) { e.decimalPlaces = 0; });
    // Pickers get two buttons: wybierz clears on button 1 and opens the chooser on any other.
    case Rodzaj::Wybor: return mch::Edytor<w::ButtonEdit>(nazwa, w::EditKind::ButtonEdit, 2);
    case Rodzaj::Combo: return mch::Edytor<w::ComboBoxEdit>(nazwa, w::EditKind::ComboBox);
    case Rodzaj::DataCzas: return mch::Edytor<w::DateEdit>(nazwa, w::EditKind::Date);
    }
    // Reached only by a value outside the enum, since each kind returns above.
    return nullptr;
}

}   // namespace

// The editors by component name, the time of POWIADOMIENIA_OKRES_OD, the pickers and the tabs.
struct TfrDzlEdc::Uklad
{
    // The maps hold plain pointers and delete nothing when Uklad goes.
    std::map<QString, QWidget *> edytory;
    w::TimeEdit *czasOd = nullptr;
    std::map<QString, TvynEditId2 *> wybory;
    LayoutGroup *szczegoly = nullptr;

    template <class T>
    T *edytor(const char *nazwa) const
    {
        // The cast is unchecked, so T must be the class utworzDzlEdc made for that field. An
        // unknown name throws std::out_of_range from at().
        return static_cast<T *>(edytory.at(QString::fromLatin1(nazwa)));
    }
};

// The constructor only builds and arranges the widgets. PrzypiszKontrolki binds them to columns,
// RamkiZalezne fills the tabs, BeforeShow adapts the form to a new or an existing record, and
// WczytajWartosci corrects the collected values. All of them rely on the m_uklad created here, so
// it has to exist before zbudujUklad runs.
TfrDzlEdc::TfrDzlEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner),
      m_uklad(std::make_unique<Uklad>())
{
    setObjectName(QStringLiteral("frDzlEdc"));
    zbudujUklad();
}

// Defined here, after Uklad is complete, because unique_ptr needs the full type to delete it.
TfrDzlEdc::~TfrDzlEdc() = default;

void TfrDzlEdc::zbudujUklad()
{
    // All editors are made before any is placed, so the layout below can take them by name in any
    // order.
    for (const OpisPola &p : kPola)
        m_uklad->edytory[QString::fromLatin1(p.nazwa)] = utworzDzlEdc(p);
    m_uklad->czasOd =
        mch::Edytor<w::TimeEdit>(QStringLiteral("dtPowiadomienia_Okres_Od_Czas"), w::EditKind::Time,
                                 [](w::EditProperties &e) { e.dateDisplayFormat = QStringLiteral("hh:mm"); });
    // The seconds are hidden but keep their row in kPola, so the column stays bound like the
    // visible ones.
    m_uklad->edytor<w::CalcEdit>("edSekunda")->hide();
    rgRodzaj = m_uklad->edytor<w::RadioGroupEdit>("rgRodzaj");
    btInstrukcja = new QPushButton(QStringLiteral("Instrukcja"));
    btInstrukcja->setObjectName(QStringLiteral("btInstrukcja"));

    const auto pole = [this](LayoutGroup *grupa, const char *nazwa, const QString &etykieta) {
        QWidget *e = m_uklad->edytory.at(QString::fromLatin1(nazwa));
        LayoutItem *element = mch::Pozycja(grupa, QString::fromLatin1(nazwa).mid(2), etykieta, e);
        // Without a caption the item hides the caption area, which suits editors that stand under
        // a group title or carry their own text, such as the check boxes.
        element->setCaptionVisible(!etykieta.isEmpty());
        return element;
    };
    const auto etykieta = [](LayoutGroup *grupa, const QString &nazwa, const QString &napis) {
        mch::Pozycja(grupa, nazwa, QString(), new QLabel(napis))->setCaptionVisible(false);
    };
    const auto grupa = [](const QString &nazwa, LayoutGroup::Direction kierunek, const QString &podpis = QString()) {
        auto *g = new LayoutGroup(nazwa, kierunek);
        if (!podpis.isEmpty())
            g->setCaption(podpis);
        return g;
    };

    auto *gora = grupa(QStringLiteral("lcgGora"), LayoutGroup::Horizontal);
    auto *lewa = grupa(QStringLiteral("lcgLewa"), LayoutGroup::Vertical);
    auto *kod = grupa(QStringLiteral("lcgKod"), LayoutGroup::Vertical, QStringLiteral("Kod"));
    pole(kod, "edKod", QString());
    lewa->addItem(kod);
    pole(lewa, "rgRodzaj", QString());
    mch::Pozycja(lewa, QStringLiteral("Instrukcja"), QString(), btInstrukcja)->setCaptionVisible(false);
    pole(lewa, "edPriorytet", QStringLiteral("Priorytet"));
    pole(lewa, "ckNieaktywna", QString());

    auto *prawa = grupa(QStringLiteral("lcgPrawa"), LayoutGroup::Vertical);
    auto *czynnosc = grupa(QStringLiteral("lcgCzynnosc"), LayoutGroup::Vertical, tekstDzlEdc("Czynność"));
    // The description takes the spare height: it fills its item vertically, and its group gets the
    // stretch of 1 while the cost and people row below gets none.
    pole(czynnosc, "meOpis", QString())->setFillsVertically(true);
    prawa->addItem(czynnosc, 1);
    auto *dol = grupa(QStringLiteral("lcgKosztCzasOsoby"), LayoutGroup::Horizontal);
    auto *kosztCzas = grupa(QStringLiteral("lcgKosztCzas"), LayoutGroup::Vertical);
    auto *koszt = grupa(QStringLiteral("lcgKoszt"), LayoutGroup::Horizontal);
    pole(koszt, "edKoszt", QStringLiteral("Koszt"));
    etykieta(koszt, QStringLiteral("Pln"), QStringLiteral(" PLN"));
    kosztCzas->addItem(koszt);
    auto *czas = grupa(QStringLiteral("lcgCzas"), LayoutGroup::Horizontal);
    pole(czas, "edGodzina", QStringLiteral("Czas"));
    etykieta(czas, QStringLiteral("Godz"), QStringLiteral("godz."));
    pole(czas, "edMinuta", QString());
    etykieta(czas, QStringLiteral("Min"), QStringLiteral("min."));
    pole(czas, "edSekunda", QString())->hide();
    etykieta(czas, QStringLiteral("Sec"), QStringLiteral("sec."));
    // The label was added under the name Sec and is addressed as lciSec. It is hidden along with
    // its editor, or a lone "sec." would remain.
    LayoutGroup::setItemVisible(czas, QStringLiteral("lciSec"), false);
    kosztCzas->addItem(czas);
    dol->addItem(kosztCzas);
    auto *osoby = grupa(QStringLiteral("lcgOsoby"), LayoutGroup::Vertical);
    pole(osoby, "edFk_Dzl_Prc", QStringLiteral("Pracownik"));
    pole(osoby, "edFk_Dzl_Knt", QStringLiteral("Wykonawca"));
    pole(osoby, "edFk_Dzl_Gdz", QStringLiteral("Grupa"));
    dol->addItem(osoby, 1);
    prawa->addItem(dol);
    gora->addItem(lewa);
    gora->addItem(prawa, 1);
    lcgMainControls->addItem(gora);

    m_uklad->szczegoly = grupa(QStringLiteral("lcgSzczegoly"), LayoutGroup::Tabbed);
    // This tab and lciZalaczniki start empty. RamkiZalezne finds them by these names and puts the
    // dependent lists in, so the names must match there.
    m_uklad->szczegoly->addItem(new LayoutItem(QStringLiteral("lciCzesci"), tekstDzlEdc("Części")));
    // rgRodzajPropertiesChange shows and hides this whole tab by the group's name, so it must not
    // be renamed alone.
    auto *cyklicznosc =
        grupa(QStringLiteral("lcgCyklicznosc"), LayoutGroup::Vertical, tekstDzlEdc("Cykliczność i powiadomienia"));
    auto *okres = grupa(QStringLiteral("lcgOkres"), LayoutGroup::Horizontal);
    pole(okres, "edCo_Ile_Okresow", tekstDzlEdc("Czynność wykonywana okresowo co"));
    pole(okres, "cbFk_Dzl_Ojd", QString());
    pole(okres, "ckPowiadomienia_Okres", QString());
    pole(okres, "edPrzypomnij_Dni_Przed", QString());
    etykieta(okres, QStringLiteral("DniWczesniej"), tekstDzlEdc("dni wcześniej zaczynając od"));
    pole(okres, "dtPowiadomienia_Okres_Od", QString());
    mch::Pozycja(okres, QStringLiteral("Powiadomienia_Okres_Od_Czas"), QString(), m_uklad->czasOd)
        ->setCaptionVisible(false);
    cyklicznosc->addItem(okres);
    auto *licznik = grupa(QStringLiteral("lcgLicznik"), LayoutGroup::Horizontal);
    pole(licznik, "edCo_Ile_Jednostek", tekstDzlEdc("Czynność wykonywana cyklicznie wg stanu licznika głównego co"));
    etykieta(licznik, QStringLiteral("GodzCo"), QStringLiteral(" godz."));
    pole(licznik, "ckPowiadomienia_Licznik", QString());
    pole(licznik, "edPrzypomnij_Jednostek_Przed", QString());
    etykieta(licznik, QStringLiteral("GodzWczesniej"), tekstDzlEdc("godz. wcześniej zaczynając od stanu licznika"));
    pole(licznik, "edPowiadomienia_Licznik_Od", QString());
    etykieta(licznik, QStringLiteral("GodzOd"), QStringLiteral("godz."));
    cyklicznosc->addItem(licznik);
    m_uklad->szczegoly->addItem(cyklicznosc);
    m_uklad->szczegoly->addItem(new LayoutItem(QStringLiteral("lciZalaczniki"), tekstDzlEdc("Załączniki")));
    lcgMainControls->addItem(m_uklad->szczegoly, 1);

    // Connected after the layout is complete, because the handler looks up groups and tabs by
    // name.
    connect(rgRodzaj, &w::EditorWidget::valueChanged, this, [this] { rgRodzajPropertiesChange(); });
    connect(m_uklad->edytor<w::ButtonEdit>("edFk_Dzl_Prc"), &w::EditorWidget::buttonClicked, this,
            [this](int i) { edFk_Dzl_PrcPropertiesButtonClick(i); });
    connect(m_uklad->edytor<w::ButtonEdit>("edFk_Dzl_Gdz"), &w::EditorWidget::buttonClicked, this,
            [this](int i) { edFk_Dzl_GdzPropertiesButtonClick(i); });
    connect(m_uklad->edytor<w::ButtonEdit>("edFk_Dzl_Knt"), &w::EditorWidget::buttonClicked, this,
            [this](int i) { edFk_Dzl_KntPropertiesButtonClick(i); });
    connect(btInstrukcja, &QPushButton::clicked, this, [this] { btInstrukcjaClick(); });
}

void TfrDzlEdc::PrzypiszKontrolki()
{
    // The source of each picker: its identifier's table and the column it shows.
    const std::map<QString, std::pair<int, QString>> zrodla = {
        {QStringLiteral("FK_DZL_PRC"), {IDX("MI_PRC"), QStringLiteral("KOD")}},
        {QStringLiteral("FK_DZL_GDZ"), {IDX("MI_GDZ"), QStringLiteral("NAZWA")}},
        {QStringLiteral("FK_DZL_KNT"), {IDX("MI_KNT"), QStringLiteral("KOD")}},
    };
    // Collects one binding per row of kPola, keyed by column, and hands the whole set to the base
    // class at the end.
    TvynDbControlLinks2 m;
    for (const OpisPola &p : kPola) {
        const QString pole = QString::fromLatin1(p.pole);
        QWidget *e = m_uklad->edytory.at(QString::fromLatin1(p.nazwa));
        TvynDbControl2 *wiazanie = nullptr;
        switch (p.rodzaj) {
        case Rodzaj::Tekst: wiazanie = new TvynDbControl2(static_cast<w::TextEdit *>(e), QString(), 0); break;
        case Rodzaj::Memo: wiazanie = new TvynDbControl2(static_cast<w::MemoEdit *>(e), QString(), 0); break;
        case Rodzaj::Radio: wiazanie = new TvynDbControl2(static_cast<w::RadioGroupEdit *>(e), 1); break;
        case Rodzaj::Check:
            wiazanie = new TvynDbControl2(static_cast<w::CheckBoxEdit *>(e), &TAppInterface::CheckBoxStd, false);
            break;
        case Rodzaj::Kwota:
        case Rodzaj::Liczba:
            wiazanie = new TvynDbControl2(static_cast<w::CalcEdit *>(e), QStringLiteral("0"), 0);
            break;
        case Rodzaj::Wybor: {
            auto *wybor = new TvynEditId2(static_cast<w::ButtonEdit *>(e), QStringLiteral("0"));
            // Each picker column needs an entry in zrodla; at() throws for one that is missing.
            const auto &[slownik, kolumna] = zrodla.at(pole);
            wybor->SetView(AppIF->Tables.Val(slownik), kolumna, QString());
            // The picker serves as the column's binding and is also kept by column name, so that
            // wybierz can set or clear its key later.
            m_uklad->wybory[pole] = wybor;
            wiazanie = wybor;
            break;
        }
        case Rodzaj::Combo: {
            auto *combo = new TvynComboBoxId2(static_cast<w::ComboBoxEdit *>(e), QStringLiteral("0"), false);
            combo->SetView(AppIF->Tables.Val(IDX("MI_OJD")), QStringLiteral("NAZWA"), QString(), QString());
            wiazanie = combo;
            break;
        }
        case Rodzaj::DataCzas:
            // Two editors share one column: the date from kPola and the separate time editor
            // czasOd, which has no row of its own in the table.
            wiazanie = new TvynDbControl2(static_cast<w::DateEdit *>(e), m_uklad->czasOd, QStringLiteral("_@NULL"),
                                          QDateTime::currentDateTime());
            break;
        }
        m[pole] = {wiazanie, tekstDzlEdc(p.etykieta), p.dlugosc, true};
    }
    RejestrujKontrolki(&m);
}

void TfrDzlEdc::RamkiZalezne()
{
    Zakladki = std::make_unique<TvynZakladki>(m_uklad->szczegoly);
    // Parts are found by the activity's key in FK_DCZ_DZL. Attachments are found by ID_REKORDU
    // together with MI, since a record key alone doesn't tell which register it belongs to.
    const struct
    {
        const char *element;
        int identyfikator;
        TAppMapa params;
    } listy[] = {
        {"lciCzesci",
         IDX("MI_DCZ"),
         {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_DCZ_DZL")},
          {QStringLiteral("_@HIDE_TITLE"), QStringLiteral("1")}}},
        {"lciZalaczniki",
         IDX("MI_ZLC"),
         {{QStringLiteral("_@FK_FIELD"), QStringLiteral("ID_REKORDU")},
          {QStringLiteral("MI"), QString::number(LogicIndex)}}},
    };
    for (const auto &l : listy) {
        auto *element = findChild<LayoutItem *>(QString::fromLatin1(l.element));
        if (!element || !AppIF || !AppIF->ListFrames.Exs(l.identyfikator))
            continue;   // the tab stays empty while its list has no creator
        // The table entry is const and the same for the whole loop, so the key of this activity is
        // added to a copy.
        TAppMapa params = l.params;
        params[QStringLiteral("_@FK_VALUE")] = PkValue;
        params[QStringLiteral("_@TRANSACTION")] = QStringLiteral("1");
        // Only a frame that really is a TxfmListaZalezna is registered with the tabs; for another
        // type the cast gives null.
        if (auto *lista = qobject_cast<TxfmListaZalezna *>(
                AppIF->fmLista(l.identyfikator, l.identyfikator, l.identyfikator, &params, this)))
            Zakladki->Rejestruj(lista, element);
    }
}

void TfrDzlEdc::AfterCreate()
{
    TxfrEdycja::AfterCreate();
    // Applied once by hand, since a radio group that keeps its initial value sends no valueChanged
    // and the wrong tabs would stay visible.
    rgRodzajPropertiesChange();
}

void TfrDzlEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    if (parametrWlaczony(kNowyDzlEdc)) {
        // A caller that presets a failure fixes the kind. A missing RODZAJ reads as 0, which is
        // not the failure code, so the choice stays open.
        if (AppLog::vynIntValue(Wartosci, QStringLiteral("RODZAJ"), 0) == kAwariaDzlEdc)
            rgRodzaj->setEnabled(false);
        mch::UstawTytul(this, tekstDzlEdc(" · NOWA CZYNNOŚĆ · "));
    } else {
        TAppMapa rekord;
        // The hours are computed from the stored row and not from what the editors show, so
        // running this again doesn't divide twice. A row that can't be read leaves the map empty
        // and the three meter fields at 0.
        if (LogicObject && LogicObject->Tabela())
            LogicObject->Tabela()->SelectRecordPk(&rekord, PkValue, true);
        for (const char *kolumna : kLicznikowe) {
            const double minuty = vyn::rtl::StrToFloatDef(AppLog::vynValue(&rekord, QLatin1String(kolumna)), 0);
            // The row's 7200 minutes appear as 120 hours; WczytajWartosci turns them back into
            // 7200.
            if (Kontrolki)
                Kontrolki->SetValueToControl(QLatin1String(kolumna), vyn::rtl::FloatToStr(minuty / kMinutWGodzinie));
        }
        // The kind of an existing activity is fixed, because it decides which parts of the form
        // and of the data apply.
        rgRodzaj->setEnabled(false);
        mch::UstawTytul(this, tekstDzlEdc(" · EDYCJA CZYNNOŚCI · "));
    }
    SetFormWeightAndHeight();
}

int TfrDzlEdc::rodzaj() const
{
    const QVariant v = rgRodzaj->value();
    // A null value would convert to 0, which is the code of a repair, so "nothing chosen" is
    // reported as -1.
    return vyn::rtl::VarIsNull(v) || !v.isValid() ? -1 : v.toInt();
}

void TfrDzlEdc::rgRodzajPropertiesChange()
{
    const int v = rodzaj();
    // A failure (4) hides the parts, the cost and time, and the periodic tab; a repair (0) hides
    // only the periodic tab. Kinds 1 to 3, and -1 for no choice yet, show everything.
    LayoutGroup::setItemVisible(this, QStringLiteral("lciCzesci"), v != kAwariaDzlEdc);
    LayoutGroup::setItemVisible(this, QStringLiteral("lcgKosztCzas"), v != kAwariaDzlEdc);
    LayoutGroup::setItemVisible(this, QStringLiteral("lcgCyklicznosc"), v != kAwariaDzlEdc && v != kNaprawa);
    // The handler can run while the form is still being created, when there is no finished form to
    // resize; BeforeShow sets the size later.
    if (Utworzony)
        SetFormWeightAndHeight();
}

void TfrDzlEdc::WczytajWartosci(TMapa *wartosci)
{
    // The base class runs first to collect the editors' values; the steps below then correct that
    // map, so they would have nothing to work on if moved up.
    TxfrEdycja::WczytajWartosci(wartosci);
    if (!wartosci)
        return;
    mch::PusteNaNull(wartosci, kOpcjonalne);
    // For these two kinds the periodic tab is hidden, so a notification ticked before the kind was
    // changed would be saved unseen. Both flags are forced to 0; the periods themselves are left
    // as they are.
    if (const int v = rodzaj(); v == kAwariaDzlEdc || v == kNaprawa)
        for (const char *flaga : {"POWIADOMIENIA_OKRES", "POWIADOMIENIA_LICZNIK"})
            (*wartosci)[QLatin1String(flaga)] = QStringLiteral("0");
    for (const char *kolumna : kLicznikowe) {
        // The reference changes the map in place. Operator [] adds a missing column as empty text,
        // which parses as 0 and is saved as 0; 2 hours become 120 minutes.
        QString &wartosc = (*wartosci)[QLatin1String(kolumna)];
        wartosc = vyn::rtl::FloatToStr(vyn::rtl::StrToFloatDef(wartosc, 0) * kMinutWGodzinie);
    }
}

void TfrDzlEdc::wybierz(const char *pole, int przycisk, int identyfikator, TMapa params,
                        const std::function<bool(int)> &przyjmij)
{
    // The column must be a Wybor row of kPola, as only those are put into wybory; at() throws for
    // another.
    TvynEditId2 *wybor = m_uklad->wybory.at(QLatin1String(pole));
    if (przycisk == 1) {
        wybor->SetNullId(QString());
        return;
    }
    // The picker changes only for a positive key that przyjmij accepts. An empty function accepts
    // each key, and a cancelled chooser or a refused key leaves the old choice.
    if (const int id = mch::Wybierz(identyfikator, params, this); id > 0 && (!przyjmij || przyjmij(id)))
        wybor->ChangeId(id);
}

void TfrDzlEdc::edFk_Dzl_PrcPropertiesButtonClick(int przycisk)
{
    // The chooser is asked for active employees, and PracownikAktywny tests the chosen key once
    // more before it reaches the picker.
    wybierz("FK_DZL_PRC", przycisk, IDX("MI_PRC"),
            {{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
             {QStringLiteral("_@NO_SYS_RECORDS"), QStringLiteral("1")},
             {QStringLiteral("TYLKO_AKTYWNI"), QStringLiteral("1")},
             {QStringLiteral("PRACOWNICY_UR"), QStringLiteral("1")}},
            mch::PracownikAktywny);
}

void TfrDzlEdc::edFk_Dzl_GdzPropertiesButtonClick(int przycisk)
{
    wybierz("FK_DZL_GDZ", przycisk, IDX("MI_GDZ"), {}, {});
}

void TfrDzlEdc::edFk_Dzl_KntPropertiesButtonClick(int przycisk)
{
    // The current contractor's key goes to the chooser as _@LOCATE, so that it opens on the
    // present choice.
    const QString biezacy = QString::number(m_uklad->wybory.at(QStringLiteral("FK_DZL_KNT"))->GetId());
    wybierz("FK_DZL_KNT", przycisk, IDX("MI_KNT"),
            {{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
             {QStringLiteral("_@NO_SYS_RECORDS"), QStringLiteral("1")},
             {QStringLiteral("_@LOCATE"), biezacy}},
            {});
}

void TfrDzlEdc::btInstrukcjaClick()
{
    const int dialog = IDX("DI_RTFVIEW");
    if (!AppIF)
        return;
    TAppMapa wartosci;
    TAppMapa params{{QStringLiteral("MI"), QString::number(IDX("MI_DZC"))},
                    {QStringLiteral("ID_REKORDU"), PkValue},
                    {QStringLiteral("ALLOW_EDIT"), QStringLiteral("1")}};
    // The result and the local wartosci map are dropped, so the dialog changes nothing in this
    // form's fields.
    AppIF->Dialog(dialog, &wartosci, &params, this);
}

#include "moc_ufrDzlEdc.cpp"
