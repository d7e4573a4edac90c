// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrLwpEdc.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uMchFormularz.h"
#include "uMchPomoc.h"
#include "uvynTable.h"

namespace w = vyn::widgets;

namespace {

// Enters or edits one meter reading, where the typed number is either a quantity or the meter's
// new state. The constructor builds the editors, PrzypiszKontrolki binds them to fields,
// BeforeShow picks the entry mode, and WczytajWartosci turns the input into the values to be
// saved. The mode lives only in rgIloscStan and is read through WprowadzanyStan. The optional
// picks are driven by the table kWyboryLwpEdc, and their editors and id holders sit in two maps
// keyed by field name, with wybierz serving all three.
const QString kLicznikLwpEdc = QStringLiteral("FK_LWP_LCZ");
const QString kStan = QStringLiteral("STAN");

// The optional picks: field, editor, caption, identifier, shown column, whether the view shows it,
// the right that shows the row ("" always), and the parameters of the list window.
struct opisWyboruLwpEdc
{
    // Also the key of m_przyciski and m_wybory, so it must be unique within the table.
    const char *pole;
    const char *edytor;
    const char *nazwa;
    // Decoded as UTF-8 because "Usługa" has a letter outside Latin-1; the other texts of an entry
    // are plain ASCII and go through QLatin1String.
    const char *etykieta;
    int slownik;
    const char *kolumna;
    // True takes the shown column from AppIF->Views, false from AppIF->Tables.
    bool widok;
    const char *prawo;
    std::initializer_list<std::pair<const char *, const char *>> parametry;
};

// The constructor, PrzypiszKontrolki and BeforeShow loop over this table. The click connections
// and the list of optional fields in WczytajWartosci name the fields on their own, so a new entry
// has to be added there too.
const opisWyboruLwpEdc kWyboryLwpEdc[] = {
    {"FK_LWP_KNT",
     "edFk_Lwp_Knt",
     "Fk_Lwp_Knt",
     "Kontrahent",
     IDX("MI_KNT"),
     "KOD",
     false,
     "",
     {{"TYLKO_AKTYWNI", "1"}}},
    {"FK_LWP_ZPRPZ",
     "edFk_Lwp_Zprpz",
     "Fk_Lwp_Zprpz",
     "Produkt",
     IDX("MI_ZPRPZ"),
     "NUMER_SERYJNY",
     true,
     "UPR_PRD_ZPR",
     {{"_@DISABLE_EDITING", "1"}, {"LWP", "1"}}},
    {"FK_LWP_PRD",
     "edFk_Lwp_Prd",
     "Fk_Lwp_Prd",
     "Usługa",
     IDX("MI_PRD"),
     "KOD",
     false,
     "UPR_MGZ",
     {{"USLUGA", "1"}, {"_@DISABLE_EDITING", "1"}}},
};

const opisWyboruLwpEdc *opisWyboru(const QString &pole)
{
    for (const opisWyboruLwpEdc &w : kWyboryLwpEdc)
        if (pole == QLatin1String(w.pole))
            return &w;
    return nullptr;
}

}   // namespace

TfrLwpEdc::TfrLwpEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    edFk_Lwp_Lcz = mch::Edytor<w::ButtonEdit>(QStringLiteral("edFk_Lwp_Lcz"), w::EditKind::ButtonEdit);
    edFk_Lwp_Lcz->setReadOnly(true);
    mch::Pozycja(lcgMainControls, QStringLiteral("Fk_Lwp_Lcz"), QStringLiteral("Licznik"), edFk_Lwp_Lcz);

    rgIloscStan = mch::Edytor<w::RadioGroupEdit>(
        QStringLiteral("rgIloscStan"), w::EditKind::RadioGroup, [](w::EditProperties &e) {
            e.choices.push_back(w::EditChoice{0, QStringLiteral("Wprowadź ilość"), -1});
            e.choices.push_back(w::EditChoice{1, QStringLiteral("Wprowadź stan licznika"), -1});
            e.extra[QStringLiteral("Columns")] = QStringLiteral("2");
        });
    rgIloscStan->setValue(0);
    auto *iloscStan = new w::LayoutItem(QStringLiteral("lcIloscStan"), QStringLiteral(" "), rgIloscStan);
    lcgMainControls->addItem(iloscStan);

    edStan = mch::Edytor<w::CalcEdit>(QStringLiteral("edStan"), w::EditKind::Calc,
                                      [](w::EditProperties &e) { e.decimalPlaces = 4; });
    mch::Pozycja(lcgMainControls, QStringLiteral("Stan"), QStringLiteral("Ilość"), edStan);
    mch::DataICzas(lcgMainControls, QStringLiteral("dtData"), QStringLiteral("dtCzas"), QStringLiteral("Data"), dtData,
                   dtCzas);
    meOpis = mch::Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo);
    mch::Pozycja(lcgMainControls, QStringLiteral("Opis"), QStringLiteral("Uwagi"), meOpis)->setFillsVertically(true);
    for (const opisWyboruLwpEdc &opis : kWyboryLwpEdc) {
        const QString pole = QLatin1String(opis.pole);
        // Two buttons: index 1 clears the pick, the other opens the list window. The text is
        // read-only, so a pick changes only through an id and never through typing.
        auto *przyciski = mch::Edytor<w::ButtonEdit>(QLatin1String(opis.edytor), w::EditKind::ButtonEdit, 2);
        przyciski->setReadOnly(true);
        mch::Pozycja(lcgMainControls, QLatin1String(opis.nazwa), QString::fromUtf8(opis.etykieta), przyciski);
        m_przyciski[pole] = przyciski;
    }
    // The map is filled by the loop above, and at() throws on a missing key, so the connections
    // must come after it.
    connect(m_przyciski.at(QStringLiteral("FK_LWP_KNT")), &w::EditorWidget::buttonClicked, this,
            [this](int i) { edFk_Lwp_KntPropertiesButtonClick(i); });
    connect(m_przyciski.at(QStringLiteral("FK_LWP_ZPRPZ")), &w::EditorWidget::buttonClicked, this,
            [this](int i) { edFk_Lwp_ZprpzPropertiesButtonClick(i); });
    connect(m_przyciski.at(QStringLiteral("FK_LWP_PRD")), &w::EditorWidget::buttonClicked, this,
            [this](int i) { edFk_Lwp_PrdPropertiesButtonClick(i); });
    laFk_Lwp_Lws = mch::Edytor<w::LabelEdit>(QStringLiteral("laFk_Lwp_Lws"), w::EditKind::Label);
    // The row is hidden at once; the label is there to carry FK_LWP_LWS through the form's
    // bindings.
    mch::Pozycja(lcgMainControls, QStringLiteral("Fk_Lwp_Lws"), QString(), laFk_Lwp_Lws)->hide();

    connect(rgIloscStan, &w::EditorWidget::valueChanged, this, [this] { rgIloscStanPropertiesChange(); });
    mch::UstawTytul(
        this, edycja ? QStringLiteral(" · EDYCJA WPISU LICZNIKA · ") : QStringLiteral(" · NOWY WPIS DO LICZNIKA· "));
}

void TfrLwpEdc::PrzypiszKontrolki()
{
    auto *licznik = new TvynEditId2(edFk_Lwp_Lcz, QStringLiteral("0"));
    if (AppIF)
        licznik->SetView(AppIF->Tables.Val(IDX("MI_LCZ")), QStringLiteral("KOD"), QString());
    // The meter's holder is kept in the same map as the picks, because BeforeShow needs its id to
    // read the meter's kind.
    m_wybory[kLicznikLwpEdc] = licznik;
    TvynDbControlLinks2 m;
    m[kLicznikLwpEdc] = {licznik, QStringLiteral("Licznik"), 10, false};
    m[kStan] = {new TvynDbControl2(edStan, QStringLiteral("0"), 0), QStringLiteral("Stan"), 18, true};
    m[QStringLiteral("DATA")] = {new TvynDbControl2(dtData, dtCzas, AppLog::kNull, mch::CzasSerwera()),
                                 QStringLiteral("Data"), 0, true};
    m[QStringLiteral("UWAGI")] = {new TvynDbControl2(meOpis, QString(), 0), QStringLiteral("Uwagi"), 500, true};
    for (const opisWyboruLwpEdc &opis : kWyboryLwpEdc) {
        const QString pole = QLatin1String(opis.pole);
        auto *wybor = new TvynEditId2(m_przyciski.at(pole), QStringLiteral("0"));
        if (AppIF)
            wybor->SetView(opis.widok ? AppIF->Views.Val(opis.slownik) : AppIF->Tables.Val(opis.slownik),
                           QLatin1String(opis.kolumna), QString());
        m_wybory[pole] = wybor;
        m[pole] = {wybor, QString::fromUtf8(opis.etykieta), 10, true};
    }
    m[QStringLiteral("FK_LWP_LWS")] = {new TvynDbControl2(laFk_Lwp_Lws, QString()), QStringLiteral("Linia"), 10, false};
    RejestrujKontrolki(&m);
}

bool TfrLwpEdc::WprowadzanyStan() const
{
    return rgIloscStan->value().toInt() == 1;
}

void TfrLwpEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    if (TrybEdycji) {
        // With 0 the form is in quantity mode, so WczytajWartosci saves an existing reading's
        // number as typed and subtracts nothing.
        rgIloscStan->setValue(0);
        if (auto *pozycja = findChild<w::LayoutItem *>(QStringLiteral("lcIloscStan")))
            pozycja->hide();
    } else {
        // Remains empty when the table is not available, which selects quantity mode. RODZAJ "1"
        // selects state mode.
        QString rodzaj;
        if (TvynTable *liczniki = AppIF ? AppIF->Tables.Val(IDX("MI_LCZ")) : nullptr)
            liczniki->SelectFieldPk(rodzaj, QStringLiteral("RODZAJ"),
                                    QString::number(m_wybory.at(kLicznikLwpEdc)->GetId()));
        rgIloscStan->setValue(rodzaj == QLatin1String("1") ? 1 : 0);
    }
    // Called explicitly so that the caption is right even if setValue left the value as it was and
    // reported no change.
    rgIloscStanPropertiesChange();
    // An empty right skips the check, so the contractor row is left as it is, while the product
    // row depends on UPR_PRD_ZPR and the service row on UPR_MGZ.
    for (const opisWyboruLwpEdc &opis : kWyboryLwpEdc)
        if (*opis.prawo)
            w::LayoutGroup::setItemVisible(this, QStringLiteral("lci") + QLatin1String(opis.nazwa),
                                           LogCommon::Uprawnienie(QLatin1String(opis.prawo), QString()));
    // Comes after the rows are shown or hidden, so that the size is worked out for the final
    // layout.
    SetFormWeightAndHeight();
}

void TfrLwpEdc::rgIloscStanPropertiesChange()
{
    if (auto *pozycja = findChild<w::LayoutItem *>(QStringLiteral("lciStan")))
        pozycja->setCaption(WprowadzanyStan() ? QStringLiteral("Stan") : QStringLiteral("Ilość"));
}

void TfrLwpEdc::WczytajWartosci(TMapa *wartosci)
{
    // The base call comes first because the steps below rework the values in the same map.
    TxfrEdycja::WczytajWartosci(wartosci);
    if (!wartosci)
        return;
    static const char *const opcjonalne[] = {"FK_LWP_KNT", "FK_LWP_ZPRPZ", "FK_LWP_PRD"};
    mch::PusteNaNull(wartosci, opcjonalne);
    if (WprowadzanyStan()) {
        // The current state is read from the view at this moment, not remembered from when the
        // form opened, so readings saved in between are counted.
        QString biezacy;
        if (TvynView *liczniki = AppIF ? AppIF->Views.Val(IDX("MI_LCZ")) : nullptr)
            liczniki->SelectFieldPk(biezacy, kStan, AppLog::vynValue(wartosci, kLicznikLwpEdc));
        // A typed state of 1540.5 over a current state of 1500 saves 40.5 in STAN. A text that
        // does not parse counts as 0 on either side, and a state below the current one gives a
        // negative number. WPROWADZONO_ILOSC is "0" for this mode and "1" for a typed quantity.
        const double stan =
            vyn::rtl::StrToFloatDef(AppLog::vynValue(wartosci, kStan), 0) - vyn::rtl::StrToFloatDef(biezacy, 0);
        (*wartosci)[kStan] = vyn::rtl::FloatToStr(stan);
        (*wartosci)[QStringLiteral("WPROWADZONO_ILOSC")] = QStringLiteral("0");
    } else {
        (*wartosci)[QStringLiteral("WPROWADZONO_ILOSC")] = QStringLiteral("1");
    }
    // A missing, non-numeric or zero id means the reading belongs to no line entry and is saved as
    // NULL.
    if (AppLog::vynIntValue(wartosci, QStringLiteral("FK_LWP_LWS"), 0) < 1)
        (*wartosci)[QStringLiteral("FK_LWP_LWS")] = AppLog::kNull;
}

void TfrLwpEdc::wybierz(const QString &pole, int przycisk)
{
    // The count() test keeps at() from throwing, so a click before the holders exist, or for a
    // field outside the table, does nothing.
    TvynEditId2 *wybor = m_wybory.count(pole) ? m_wybory.at(pole) : nullptr;
    const opisWyboruLwpEdc *opis = opisWyboru(pole);
    if (!wybor || !opis)
        return;
    if (przycisk == 1) {
        wybor->SetNullId(QString());
        return;
    }
    // The id now held goes along as "_@LOCATE". The entry's own parameters are written afterwards
    // and would replace a common one with the same key.
    TAppMapa params{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
                    {QStringLiteral("_@LOCATE"), QString::number(wybor->GetId())}};
    for (const auto &[klucz, wartosc] : opis->parametry)
        params[QLatin1String(klucz)] = QLatin1String(wartosc);
    const int id = mch::Wybierz(opis->slownik, params, this);
    // An id below 1 keeps the earlier pick; clearing is done only by button 1.
    if (id > 0)
        wybor->ChangeId(id);
}

void TfrLwpEdc::edFk_Lwp_KntPropertiesButtonClick(int przycisk)
{
    wybierz(QStringLiteral("FK_LWP_KNT"), przycisk);
}

void TfrLwpEdc::edFk_Lwp_ZprpzPropertiesButtonClick(int przycisk)
{
    wybierz(QStringLiteral("FK_LWP_ZPRPZ"), przycisk);
}

void TfrLwpEdc::edFk_Lwp_PrdPropertiesButtonClick(int przycisk)
{
    wybierz(QStringLiteral("FK_LWP_PRD"), przycisk);
}

#include "moc_ufrLwpEdc.cpp"
