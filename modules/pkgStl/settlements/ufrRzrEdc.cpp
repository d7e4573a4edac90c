// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrRzrEdc.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uDicSloty.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uStlPomoc.h"
#include "uvynDbControls2.h"
#include "uvynDbEngine.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "vynStringList.h"

#include <QToolButton>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Edits a receivable or payable and keeps its dependent fields in step. The constructor lays out
// the editors and connects their signals, PrzypiszKontrolki() ties them to the table's fields, and
// FormShow() sets the starting state for adding, for editing, or for a row that belongs to a
// document. The dependencies go through ControlsDep(), whose numbered sections cover the exchange
// rate group, the contractor's defaults, the due date and the rate itself; one section may call
// another. The direction lives in two places, a visible radio group and a hidden label bound to
// KIERUNEK, and has to be copied between them on showing and on reading.
const QString kOpisRozrachunku = QStringLiteral("opis...");

// The layout items a document's row keeps fixed.
const char *const kDaneDokumentu[] = {"Fk_Knt",           "Fk_Wlt",      "Fk_Tkr",  "Fk_Szp",  "Dew_Termin_Zaplaty",
                                      "Waluta_Data_Kurs", "Waluta_Kurs", "Dew_Kod", "Wartosc", "Dew_Data_Wystawienia"};

w::ComboBoxEdit *wybor(const char *nazwa)
{
    // fixedList limits the user to the entries offered, as fits a field that stores the key of
    // another table's row.
    return Edytor<w::ComboBoxEdit>(QLatin1String(nazwa), w::EditKind::ComboBox,
                                   [](w::EditProperties &e) { e.fixedList = true; });
}

// The distinct non-empty categories stored, an empty entry first.
std::vector<w::EditChoice> kategorie()
{
    std::vector<w::EditChoice> wynik{{QString(), QString(), -1}};
    vyn::data::StringList lista;
    TvynTable *tabela = vyn::views::Tabela(IDX("MI_RZR"));
    // With no table, or when the query gives no rows or fails, the list still has its empty entry
    // and the form opens normally.
    if (!tabela
        || tabela->SelectListWhere(&lista, QStringLiteral("GRUPA"), QStringLiteral(" WHERE GRUPA > ''"), false, true,
                                   false)
            <= 0)
        return wynik;
    for (int i = 0; i < lista.count(); ++i)
        wynik.push_back({lista.text(i), QString(), -1});
    return wynik;
}

// A stored or answered date, with or without its time; invalid for anything else.
QDate dataZTekstu(const QString &tekst)
{
    QDateTime czas;
    QDate data;
    // The form with a time is tried first and its time is dropped; a text with a date alone is
    // then read by the second attempt. The caller has to test isValid().
    if (vyn::rtl::TryStrToDateTime(tekst.trimmed(), czas))
        return czas.date();
    return vyn::rtl::TryStrToDate(tekst.trimmed(), data) ? data : QDate();
}

QString naTekst(int n)
{
    return QString::number(n);
}

}   // namespace

// The signals are connected last, after the editors exist. ControlsDep() also ignores calls until
// Utworzony is set, so values assigned while the form is being built start no recalculation.
TfrRzrEdc::TfrRzrEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frRzrEdc"));
    edDew_Kod = Edytor<w::TextEdit>(QStringLiteral("edDew_Kod"), w::EditKind::Text);
    dtDew_Data_Wystawienia = Edytor<w::DateEdit>(QStringLiteral("dtDew_Data_Wystawienia"), w::EditKind::Date);
    // The choices are positions, 0 for a receivable and 1 for a payable, and not the stored values
    // 1 and -1. WczytajWartosci() and FormShow() translate between the two.
    rgRodzaj = Edytor<w::RadioGroupEdit>(QStringLiteral("rgRodzaj"), w::EditKind::RadioGroup, [](w::EditProperties &p) {
        p.choices = {{0, QStringLiteral("Należność"), -1}, {1, QStringLiteral("Zobowiązanie"), -1}};
        p.extra[QStringLiteral("Columns")] = QStringLiteral("2");
    });
    // Never shown: it is the control registered for KIERUNEK and carries the stored sign while the
    // user works with the radio group.
    laKierunek = Edytor<w::LabelEdit>(QStringLiteral("laKierunek"), w::EditKind::Label);
    laKierunek->hide();
    edFk_Knt = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Knt"), w::EditKind::ButtonEdit, 1);
    meWartosc = vyn::views::Kalkulator(QStringLiteral("meWartosc"), "cxerKwota");
    cbFk_Wlt = wybor("cbFk_Wlt");
    cbFk_Tkr = wybor("cbFk_Tkr");
    dtWaluta_Data_Kurs = Edytor<w::DateEdit>(QStringLiteral("dtWaluta_Data_Kurs"), w::EditKind::Date);
    meWaluta_Kurs = vyn::views::Kalkulator(QStringLiteral("meWaluta_Kurs"), "cxerKursWaluty");
    btPokazKursy = new QToolButton(this);
    btPokazKursy->setObjectName(QStringLiteral("btPokazKursy"));
    btPokazKursy->setText(QStringLiteral("Pokaż kursy"));
    cbFk_Szp = wybor("cbFk_Szp");
    dtDew_Termin_Zaplaty = Edytor<w::DateEdit>(QStringLiteral("dtDew_Termin_Zaplaty"), w::EditKind::Date);
    meDopuszczalna_Zwloka = vyn::views::Kalkulator(QStringLiteral("meDopuszczalna_Zwloka"), "cxerIloscCalkowita");
    // The categories are read once, when the form is built. Unlike the key combos from wybor(),
    // this one does not set fixedList, since its field holds the text itself.
    cbGrupa = Edytor<w::ComboBoxEdit>(QStringLiteral("cbGrupa"), w::EditKind::ComboBox,
                                      [grupy = kategorie()](w::EditProperties &e) { e.choices = grupy; });
    meUwagi = Edytor<w::MemoEdit>(QStringLiteral("meUwagi"), w::EditKind::Memo);

    Pozycja(lcgMainHeaderControls, QStringLiteral("Dew_Kod"), QStringLiteral("Numer dokumentu"), edDew_Kod);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Dew_Data_Wystawienia"), QStringLiteral("Data wystawienia"),
            dtDew_Data_Wystawienia);
    auto *rodzaj = new w::LayoutGroup(QStringLiteral("lcgRodzaj"), w::LayoutGroup::Vertical);
    rodzaj->setCaption(QStringLiteral(" Rodzaj "));
    Pozycja(rodzaj, QStringLiteral("Rodzaj"), QString(), rgRodzaj)->setCaptionVisible(false);
    lcgMainControls->addItem(rodzaj);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Knt"), QStringLiteral("Kontrahent"), edFk_Knt);
    auto *wartosc = new w::LayoutGroup(QStringLiteral("lcgWartosc"), w::LayoutGroup::Horizontal);
    Pozycja(wartosc, QStringLiteral("Wartosc"), QStringLiteral("Wartość dokumentu"), meWartosc);
    Pozycja(wartosc, QStringLiteral("Fk_Wlt"), QStringLiteral("Waluta"), cbFk_Wlt)->setCaptionVisible(false);
    lcgMainControls->addItem(wartosc);
    // Kept as a member, because ControlsDep(1) switches the rate type, date, rate and button
    // together through this group.
    lcgKursy = new w::LayoutGroup(QStringLiteral("lcgKursy"), w::LayoutGroup::Vertical);
    auto *typIData = new w::LayoutGroup(QStringLiteral("lcgTypIData"), w::LayoutGroup::Horizontal);
    Pozycja(typIData, QStringLiteral("Fk_Tkr"), QStringLiteral("Typ kursu"), cbFk_Tkr);
    Pozycja(typIData, QStringLiteral("Waluta_Data_Kurs"), QStringLiteral("Data kursu"), dtWaluta_Data_Kurs);
    lcgKursy->addItem(typIData);
    auto *kurs = new w::LayoutGroup(QStringLiteral("lcgKurs"), w::LayoutGroup::Horizontal);
    Pozycja(kurs, QStringLiteral("Waluta_Kurs"), QStringLiteral("Kurs"), meWaluta_Kurs);
    // The button is put in the group directly and gets no item through Pozycja(), which is why
    // FormShow() has to disable it separately.
    kurs->addItem(btPokazKursy);
    lcgKursy->addItem(kurs);
    lcgMainControls->addItem(lcgKursy);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Szp"), QStringLiteral("Sposób zapłaty"), cbFk_Szp);
    Pozycja(lcgMainControls, QStringLiteral("Dew_Termin_Zaplaty"), QStringLiteral("Termin zapłaty"),
            dtDew_Termin_Zaplaty);
    Pozycja(lcgMainControls, QStringLiteral("Dopuszczalna_Zwloka"), QStringLiteral("Dop. zwłoka"),
            meDopuszczalna_Zwloka);
    Pozycja(lcgMainControls, QStringLiteral("Grupa"), QStringLiteral("Kategoria"), cbGrupa);
    Pozycja(lcgMainControls, QStringLiteral("Uwagi"), QStringLiteral("Uwagi"), meUwagi);

    vyn::views::TytulFormularza(
        *this, edycja ? QStringLiteral(" · EDYCJA ROZRACHUNKU · ") : QStringLiteral(" · NOWY ROZRACHUNEK · "));

    connect(edFk_Knt, &w::EditorWidget::buttonClicked, this, [this](int i) {
        if (i == 0)
            edFk_KntPropertiesButtonClick();
    });
    // A new currency first decides whether the rate fields are usable (1), then fetches its rate
    // (5).
    connect(cbFk_Wlt, &w::EditorWidget::valueChanged, this, [this] {
        ControlsDep(1);
        ControlsDep(5);
    });
    // The due date depends on the payment method and the date of issue, so a change of either runs
    // section 4.
    connect(cbFk_Szp, &w::EditorWidget::valueChanged, this, [this] { ControlsDep(4); });
    connect(dtDew_Data_Wystawienia, &w::EditorWidget::valueChanged, this, [this] { ControlsDep(4); });
    // Leaving the date field runs the section once more, so the due date also follows a date that
    // was typed.
    connect(dtDew_Data_Wystawienia, &w::EditorWidget::editingFinished, this, [this] { ControlsDep(4); });
    connect(btPokazKursy, &QToolButton::clicked, this, [this] { btPokazKursyClick(); });
}

TfrRzrEdc::~TfrRzrEdc() = default;

void TfrRzrEdc::PrzypiszKontrolki()
{
    const QString pusta = AppDM && AppDM->DbE ? AppDM->DbE->NullValue : QString();
    // The application's own date is preferred; the computer's clock is used when that date is
    // missing or invalid.
    const QDateTime dzis = AppData && AppData->Data.isValid() ? AppData->Data : QDateTime::currentDateTime();
    m_kontrahent = new TvynEditId2(edFk_Knt, QStringLiteral("1"));
    // The text given to each wrapper is its default id: the base currency here, the default rate
    // type below, and 1 for the contractor and the payment method.
    m_waluta = new TvynComboBoxId2(cbFk_Wlt, naTekst(AppLog::System(QStringLiteral("WLT_PODSTAWOWA"))), false);
    m_typKursu = new TvynComboBoxId2(cbFk_Tkr, naTekst(LogCommon::TkrDomyslny()), false);
    m_sposob = new TvynComboBoxId2(cbFk_Szp, QStringLiteral("1"), false);
    TvynDbControlLinks2 m;
    // Adds one field to the map: its control, the caption, the length limit and the same closing
    // flag for all of them.
    const auto dolacz = [&m](const char *pole, TvynDbControl2 *k, const QString &podpis, int dlugosc) {
        m[QLatin1String(pole)] = {k, podpis, dlugosc, true};
    };
    dolacz("DEW_KOD", new TvynDbControl2(edDew_Kod, QString(), 0), QStringLiteral("Numer dokumentu"), 35);
    // A new row starts with today's date at midnight; the time of day is cut off so that the field
    // holds a plain date.
    dolacz("DEW_DATA_WYSTAWIENIA", new TvynDbControl2(dtDew_Data_Wystawienia, pusta, QDateTime(dzis.date(), QTime())),
           kOpisRozrachunku, 0);
    // Bound to the hidden label, with 1 (receivable) as the default. The radio group is not
    // registered, so a change in it reaches the record through WczytajWartosci().
    dolacz("KIERUNEK", new TvynDbControl2(laKierunek, QStringLiteral("1")), kOpisRozrachunku, 10);
    dolacz("FK_KNT", m_kontrahent, kOpisRozrachunku, 10);
    dolacz("WARTOSC", new TvynDbControl2(meWartosc, QStringLiteral("0"), 0), QStringLiteral("Wartość dokumentu"), 18);
    dolacz("FK_WLT", m_waluta, kOpisRozrachunku, 10);
    dolacz("FK_TKR", m_typKursu, kOpisRozrachunku, 10);
    dolacz("WALUTA_DATA_KURSU", new TvynDbControl2(dtWaluta_Data_Kurs, pusta), kOpisRozrachunku, 0);
    // The default rate is 1, the neutral factor for an amount in the base currency.
    dolacz("WALUTA_KURS", new TvynDbControl2(meWaluta_Kurs, QStringLiteral("1"), 0), kOpisRozrachunku, 18);
    dolacz("FK_SZP", m_sposob, kOpisRozrachunku, 10);
    dolacz("DEW_TERMIN_ZAPLATY", new TvynDbControl2(dtDew_Termin_Zaplaty, pusta), kOpisRozrachunku, 0);
    dolacz("DOPUSZCZALNA_ZWLOKA", new TvynDbControl2(meDopuszczalna_Zwloka, QStringLiteral("0"), 0), kOpisRozrachunku,
           10);
    dolacz("GRUPA", new TvynDbControl2(cbGrupa, QString(), true), kOpisRozrachunku, 20);
    dolacz("UWAGI", new TvynDbControl2(meUwagi, QString(), 0), kOpisRozrachunku, 500);
    // The map is local to this method. The four key wrappers are also held as members, because
    // ControlsDep() asks them for ids and for columns of the chosen rows.
    RejestrujKontrolki(&m);
    m_kontrahent->SetView(vyn::views::Tabela(IDX("MI_KNT")), QStringLiteral("KOD"), QString());
    m_waluta->SetView(vyn::views::Tabela(IDX("MI_WLT")), QStringLiteral("KOD"), QString(), QStringLiteral("KOD"));
    m_typKursu->SetView(vyn::views::Tabela(IDX("MI_TKR")), QStringLiteral("KOD"), QString(), QStringLiteral("KOD"));
    m_sposob->SetView(vyn::views::Tabela(IDX("MI_SZP")), QStringLiteral("KOD"), QString(), QStringLiteral("KOLEJNOSC"));
}

void TfrRzrEdc::WczytajWartosci(TMapa *wartosci)
{
    // Copies the radio group into the hidden label before the base class takes its turn: position
    // 0 gives "1", position 1 gives "-1". Done after the base call, the user's last choice would
    // come too late.
    if (Kontrolki)
        Kontrolki->SetValueToControl(QStringLiteral("KIERUNEK"),
                                     rgRodzaj->value().toInt() == 0 ? QStringLiteral("1") : QStringLiteral("-1"));
    TxfrEdycja::WczytajWartosci(wartosci);
}

void TfrRzrEdc::BeforeShow()
{
    // The base step comes first, because FormShow() reads values out of the controls.
    TxfrEdycja::BeforeShow();
    FormShow();
}

void TfrRzrEdc::FormShow()
{
    if (!Kontrolki)
        return;
    // The reverse of the translation in WczytajWartosci(): "1" selects position 0 and everything
    // else position 1. A stored -1 thus shows as a payable and is written back as -1.
    rgRodzaj->setValue(Kontrolki->GetValueFromControl(QStringLiteral("KIERUNEK")).trimmed() == u"1" ? 0 : 1);
    if (TrybEdycji) {
        // On a saved row the direction, the currency and the contractor are fixed, whether or not
        // it comes from a document. For the contractor it is the button that is switched off, as
        // that is how the key is chosen.
        rgRodzaj->setEnabled(false);
        cbFk_Wlt->setEnabled(false);
        for (QToolButton *b : edFk_Knt->findChildren<QToolButton *>())
            b->setEnabled(false);
        // The link to the document is read from the table by primary key. With no table the text
        // stays empty and the row is treated as one entered by hand.
        QString dokument;
        if (TvynTable *t = vyn::views::Tabela(IDX("MI_RZR")))
            t->SelectFieldPk(dokument, QStringLiteral("FK_DEW_"), IdRekordu);
        if (!dokument.trimmed().isEmpty()) {
            // The items are found by object name, "lci" plus the name given to Pozycja(), for
            // example "lciDew_Kod". A name that is not found is passed over in silence, so
            // renaming an item means changing kDaneDokumentu as well. The allowed delay, the
            // category and the remarks are not in the list and stay editable.
            for (const char *nazwa : kDaneDokumentu)
                if (auto *pozycja = findChild<QWidget *>(QStringLiteral("lci") + QLatin1String(nazwa)))
                    pozycja->setEnabled(false);
            btPokazKursy->setEnabled(false);
        }
    } else {
        // A new row starts in the base currency, and the sections are called outright so that the
        // result does not hang on whether ChangeId() emits a change signal.
        m_waluta->ChangeId(AppLog::System(QStringLiteral("WLT_PODSTAWOWA")));
        ControlsDep(1);
        ControlsDep(5);
        m_typKursu->ChangeId(LogCommon::TkrDomyslny());
        // Comes last, because the default contractor's own terms may replace the payment method,
        // the due date and the currency set so far.
        ControlsDep(3);
    }
    // For a saved row this is the one section run from here, so opening it does not recalculate
    // its stored rate, due date or allowed delay.
    ControlsDep(1);
}

void TfrRzrEdc::ControlsDep(int sekcja)
{
    // The editors send change signals while the form is still being built, when the wrappers may
    // not exist yet; such calls end here.
    if (!Utworzony)
        return;
    const int podstawowa = AppLog::System(QStringLiteral("WLT_PODSTAWOWA"));
    switch (sekcja) {
    // The base currency needs no rate. With the base currency's id 1, choosing 1 disables the
    // whole group and choosing 2 enables it.
    case 1: lcgKursy->setEnabled(m_waluta->GetId() != podstawowa); break;
    case 3: {
        // An empty or unreadable value in the contractor's row becomes 0 days.
        meDopuszczalna_Zwloka->setValue(
            AppLog::vynStrToDouble(m_kontrahent->GetValue(QStringLiteral("DOPUSZCZALNA_ZWLOKA")), 0));
        // A contractor without a payment method leaves the form's as it is.
        const int sposob = m_kontrahent->GetValue(QStringLiteral("FK_SZP")).trimmed().toInt();
        if (sposob > 0) {
            m_sposob->ChangeId(sposob);
            // The contractor's method may have a different term, so the due date is worked out
            // again at once.
            ControlsDep(4);
        }
        // The contractor's price list may name a currency of its own; without a price list the
        // currency stays as it is.
        const QString cennik = m_kontrahent->GetValue(QStringLiteral("FK_CNN")).trimmed();
        if (cennik.isEmpty())
            break;
        const int waluta = stl::Wartosc(vyn::views::RekordKlucza(vyn::views::Tabela(IDX("MI_CNN")), cennik), "FK_WLT")
                               .trimmed()
                               .toInt();
        // Acts on a real change alone: a missing currency reads as 0 and is ignored, and an equal
        // one would fetch the same rate for nothing.
        if (waluta > 0 && waluta != m_waluta->GetId()) {
            m_waluta->ChangeId(waluta);
            ControlsDep(1);
            ControlsDep(5);
        }
        break;
    }
    case 4: {
        const QDate wystawienie = dtDew_Data_Wystawienia->value().toDate();
        // With no date of issue there is nothing to count from, so the present due date is left
        // alone.
        if (!wystawienie.isValid())
            break;
        // The term is a number of days: issued on 10 March with a term of 14, the document is due
        // on 24 March. An empty term reads as 0, which makes it due on the day of issue.
        const int dni = m_sposob->GetValue(QStringLiteral("TERMIN_ZAPLATY")).trimmed().toInt();
        dtDew_Termin_Zaplaty->setValue(QDateTime(wystawienie.addDays(dni), QTime()));
        break;
    }
    case 5: {
        // The rate is looked up by its type, the date of issue and the currency. The operation
        // answers through the map wynik, from which the date and the rate are read below.
        TAppMapa we{{QStringLiteral("PI_TKR_ID"), naTekst(m_typKursu->GetId())},
                    {QStringLiteral("PI_DATA"), vyn::rtl::DateToStr(dtDew_Data_Wystawienia->value().toDate())},
                    {QStringLiteral("PI_WLT_ID"), naTekst(m_waluta->GetId())}};
        TAppMapa wynik;
        TLog::OperacjaObiektu(IDX("MI_KWL"), sloty::kwl::kPobierzKurs, &we, this, 0, &wynik);
        // Without the rate's date the rate is 1 and its date empty.
        const QDate data = dataZTekstu(AppLog::vynValue(&wynik, QStringLiteral("PO_DATA_KURSU")));
        const bool jestData = data.isValid();
        // The date decides whether there was a rate at all. If it is valid but the rate cannot be
        // read as a number, 1 is used as well.
        meWaluta_Kurs->setValue(
            jestData ? AppLog::vynStrToDouble(AppLog::vynValue(&wynik, QStringLiteral("PO_KURS")), 1) : 1.0);
        // An empty QVariant clears the field, so a date from an earlier currency does not stay
        // beside the rate 1.
        dtWaluta_Data_Kurs->setValue(jestData ? QVariant(QDateTime(data, QTime())) : QVariant());
        break;
    }
    default:
        // A number without a section is a programming mistake and is reported to the user; no
        // field changes.
        if (AppIF)
            AppIF->Kom(QStringLiteral("Próba wywołania nieistniejącej sekcji ") + QString::number(sekcja)
                           + QStringLiteral("!"),
                       vynKmn::kmnBlad);
    }
}

void TfrRzrEdc::edFk_KntPropertiesButtonClick()
{
    if (!AppIF || !m_kontrahent)
        return;
    TAppMapa p{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")}};
    if (const int id = vyn::views::Wybierz(IDX("MI_KNT"), p, this); id > 0)
        m_kontrahent->ChangeId(id);
    // Runs after the new id is set, since section 3 reads the allowed delay, payment method and
    // price list from the contractor the wrapper now holds.
    ControlsDep(3);
}

void TfrRzrEdc::btPokazKursyClick()
{
    if (!AppIF)
        return;
    const int kwl = IDX("MI_KWL");
    // Limits the chooser to rates of the form's currency and passes the chosen rate type, so that
    // a rate of another currency is not offered.
    TAppMapa p{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_WLT")},
               {QStringLiteral("_@FK_VALUE"), naTekst(m_waluta->GetId())},
               {QStringLiteral("FK_TKR"), naTekst(m_typKursu->GetId())}};
    const int id = vyn::views::Wybierz(kwl, p, this);
    if (id <= 0)
        return;
    // The chooser returns an id alone, so the rate and its date are read from the table. If the
    // row cannot be read, the form keeps its values.
    const TAppMapa kurs = vyn::views::RekordKlucza(vyn::views::Tabela(kwl), QString::number(id));
    if (kurs.empty())
        return;
    // Here the user's pick overrides the rate found by section 5. It holds until that section runs
    // again, for example after a change of currency.
    meWaluta_Kurs->setValue(AppLog::vynStrToDouble(stl::Wartosc(kurs, "KURS"), 1));
    // A date that cannot be read leaves the field as it was, while section 5 clears it in that
    // case.
    if (const QDate data = dataZTekstu(stl::Wartosc(kurs, "DATA")); data.isValid())
        dtWaluta_Data_Kurs->setValue(QDateTime(data, QTime()));
}
