// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrSvtEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uDicFormy.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Builds the form that edits one VAT rate and prepares its values for saving. The constructor
// creates the editors, PrzypiszKontrolki ties them to columns, BeforeShow locks some of them, and
// WczytajWartosci collects the values at the end. Each validity date is a pair of a check box and
// a date editor, where the box decides whether the date applies. An unset date or replaced rate
// leaves the form as dic::kNull, not as an empty text or 0.
w::CheckBoxEdit *flaga(const char *nazwa)
{
    return Edytor<w::CheckBoxEdit>(QLatin1String(nazwa), w::EditKind::CheckBox);
}

// A validity row: the check box captioned, the date edit after it.
void wiersz(w::LayoutGroup *grupa, const char *nazwa, const QString &podpis, w::CheckBoxEdit *pole, w::DateEdit *data)
{
    // Item names are derived from nazwa: "Obowiazuje_Od" gives the group lcgObowiazuje_Od with the
    // items Obowiazuje_Od and Obowiazuje_OdData, so nazwa must differ from row to row.
    auto *rzad = new w::LayoutGroup(QStringLiteral("lcg") + QLatin1String(nazwa), w::LayoutGroup::Horizontal);
    Pozycja(rzad, QLatin1String(nazwa), podpis, pole);
    Pozycja(rzad, QLatin1String(nazwa) + QStringLiteral("Data"), QString(), data)->setCaptionVisible(false);
    grupa->addItem(rzad);
}

}   // namespace

TfrSvtEdc::TfrSvtEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frSvtEdc"));
    edKod = Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    meWartosc = vyn::views::Kalkulator(QStringLiteral("meWartosc"), "cxerProcent");
    cbGrupa = Edytor<w::ComboBoxEdit>(QStringLiteral("cbGrupa"), w::EditKind::ComboBox, [](w::EditProperties &e) {
        e.fixedList = true;
        // Offers the 26 letters from A to Z, each with the same text as its label and its value.
        // Letters already in use are offered too; LogSvt asks about them when the record is
        // checked.
        for (char litera = 'A'; litera <= 'Z'; ++litera)
            e.choices.push_back(w::EditChoice{QString(QLatin1Char(litera)), QString(QLatin1Char(litera)), -1});
    });
    ckSystemowy = flaga("ckSystemowy");
    // Hidden and not placed in the layout, yet still tied to its column in PrzypiszKontrolki;
    // WczytajWartosci takes its value out again.
    ckSystemowy->hide();
    edSvt_Ksiegowosc = Edytor<w::TextEdit>(QStringLiteral("edSvt_Ksiegowosc"), w::EditKind::Text);
    ckObowiazuje_Od = flaga("ckObowiazuje_Od");
    dtObowiazuje_Od = Edytor<w::DateEdit>(QStringLiteral("dtObowiazuje_Od"), w::EditKind::Date);
    ckObowiazuje_Do = flaga("ckObowiazuje_Do");
    dtObowiazuje_Do = Edytor<w::DateEdit>(QStringLiteral("dtObowiazuje_Do"), w::EditKind::Date);
    cbFk_Svt_Poprzednia = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Svt_Poprzednia"), w::EditKind::ComboBox);

    Pozycja(lcgMainControls, QStringLiteral("Kod"), QStringLiteral("Symbol"), edKod);
    dic::ZJednostka(lcgMainControls, QStringLiteral("Wartosc"), QStringLiteral("Stawka"), meWartosc,
                    QStringLiteral("%"));
    Pozycja(lcgMainControls, QStringLiteral("Grupa"), QStringLiteral("Grupa"), cbGrupa);
    wiersz(lcgMainControls, "Obowiazuje_Od", QStringLiteral("Obowiązuje od"), ckObowiazuje_Od, dtObowiazuje_Od);
    wiersz(lcgMainControls, "Obowiazuje_Do", QStringLiteral("Obowiązuje do"), ckObowiazuje_Do, dtObowiazuje_Do);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Svt_Poprzednia"), QStringLiteral("Zastępuje stawkę"),
            cbFk_Svt_Poprzednia);
    Pozycja(lcgMainControls, QStringLiteral("Svt_Ksiegowosc"), QStringLiteral("Identyfikator księgowy"),
            edSvt_Ksiegowosc);
    vyn::views::TytulFormularza(*this,
                                edycja ? QStringLiteral(" EDYCJA STAWKI VAT ") : QStringLiteral(" NOWA STAWKA VAT "));
    // Ticking or clearing a box switches its date editor on or off.
    connect(ckObowiazuje_Od, &w::EditorWidget::valueChanged, this, [this] { ckObowiazuje_OdClick(); });
    connect(ckObowiazuje_Do, &w::EditorWidget::valueChanged, this, [this] { ckObowiazuje_DoClick(); });
}

TfrSvtEdc::~TfrSvtEdc() = default;

void TfrSvtEdc::PrzypiszKontrolki()
{
    // Starts from key 0, the same id that WczytajWartosci later recognises as no replaced rate.
    m_poprzednia = new TvynComboBoxId2(cbFk_Svt_Poprzednia, QStringLiteral("0"), false);
    // A blank first position of id 0: the rate replaces none.
    m_poprzednia->SetProperty(QStringLiteral("FIRST_POSITION"), QStringLiteral(" "));
    if (AppIF)
        m_poprzednia->SetView(AppIF->Tables.Val(IDX("MI_SVT")), QStringLiteral("KOD"), QString(), QString());
    // Today's date at midnight from the system clock, handed to both date links as their last
    // argument.
    const QDateTime dzis(QDate::currentDate(), QTime());
    TvynDbControlLinks2 m;
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), QStringLiteral("Symbol"), 7, true};
    m[QStringLiteral("WARTOSC")] = {new TvynDbControl2(meWartosc, QStringLiteral("0"), 0), QStringLiteral("Wartość"),
                                    18, true};
    m[QStringLiteral("GRUPA")] = {new TvynDbControl2(cbGrupa, QString(), true), QStringLiteral("Grupa"), 1, true};
    m[QStringLiteral("SYSTEMOWY")] = {new TvynDbControl2(ckSystemowy, &TAppInterface::CheckBoxStd, false), dic::kOpis,
                                      10, false};
    m[QStringLiteral("SVT_KSIEGOWOSC")] = {new TvynDbControl2(edSvt_Ksiegowosc, QString(), 0), dic::kOpis, 3, true};
    // One link covers two editors, the check box and its date, with dic::kNull passed as the value
    // for no date.
    m[QStringLiteral("OBOWIAZUJE_OD")] = {new TvynDbControl2(ckObowiazuje_Od, dtObowiazuje_Od, dic::kNull, dzis),
                                          dic::kOpis, -1, true};
    m[QStringLiteral("OBOWIAZUJE_DO")] = {new TvynDbControl2(ckObowiazuje_Do, dtObowiazuje_Do, dic::kNull, dzis),
                                          dic::kOpis, -1, true};
    m[QStringLiteral("FK_SVT_SVT_POPRZEDNIA")] = {m_poprzednia, dic::kOpis, 10, true};
    // The map is local, so the links are handed over by address before the method ends.
    RejestrujKontrolki(&m);
}

void TfrSvtEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    const int administrator =
        AppData ? AppLog::vynIntValue(&AppData->Uzytkownik(), QStringLiteral("ADMINISTRATOR"), 0) : 0;
    // The symbol and the value of an existing rate can be changed only by an administrator; a new
    // rate is open to everyone. Without AppData the user counts as no administrator.
    if (TrybEdycji && administrator != 1) {
        edKod->setEnabled(false);
        meWartosc->setEnabled(false);
    }
}

// The date can be edited only while its box is ticked.
void TfrSvtEdc::ckObowiazuje_OdClick()
{
    dtObowiazuje_Od->setEnabled(vyn::views::Zaznaczony(ckObowiazuje_Od));
}

void TfrSvtEdc::ckObowiazuje_DoClick()
{
    dtObowiazuje_Do->setEnabled(vyn::views::Zaznaczony(ckObowiazuje_Do));
}

// Does not call the base version: the map is built here from the controls and replaces everything
// wartosci held before. A null wartosci makes the call do nothing.
void TfrSvtEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    TMapa pola = Kontrolki ? Kontrolki->GetValuesFromControls(false) : TMapa();
    // Keeps the system mark out of the values, so this form does not pass on a change to it.
    pola.erase(QStringLiteral("SYSTEMOWY"));
    // A blank or missing date becomes dic::kNull. For a rate with a start but no end,
    // OBOWIAZUJE_OD keeps its date and OBOWIAZUJE_DO becomes dic::kNull.
    for (const char *data : {"OBOWIAZUJE_OD", "OBOWIAZUJE_DO"})
        if (pola[QLatin1String(data)].trimmed().isEmpty())
            pola[QLatin1String(data)] = dic::kNull;
    // The blank first position has id 0, which is not the key of a rate, so it is turned into
    // dic::kNull; the same happens when the wrapper was never created.
    if (!m_poprzednia || m_poprzednia->GetId() == 0)
        pola[QStringLiteral("FK_SVT_SVT_POPRZEDNIA")] = dic::kNull;
    *wartosci = std::move(pola);
}
