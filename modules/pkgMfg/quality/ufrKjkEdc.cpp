// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrKjkEdc.h"

#include "EditorTypes.h"
#include "Editors.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppDM.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uMfgFormy.h"
#include "uvynDbControls2.h"
#include "uvynDbEngine.h"
#include "uvynFormularz.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

namespace w = vyn::widgets;
namespace v = vyn::views;

namespace {

// The name of the defects tab. The constructor creates the item under it, and RamkiZalezne and
// Zatwierdz find the item again by it, so all three have to use this one constant.
const QString kWyniki = QStringLiteral("lciWyniki_Kontroli");

// A read-only picker that the user does not reach: the subject and the inspector are set by the logic.
w::ButtonEdit *wskazanie(const char *nazwa)
{
    auto *e = v::Edytor<w::ButtonEdit>(QLatin1String(nazwa), w::EditKind::ButtonEdit,
                                       [](w::EditProperties &p) { p.readOnly = true; });
    // Read-only alone would still let the field take the focus by Tab or a click; this keeps it
    // out of both.
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

// The text that stands for NULL in the value maps. It is taken from the database engine when there
// is one, otherwise the literal is used, so the form can be built without a connection.
QString nullMarker()
{
    return AppDM && AppDM->DbE ? AppDM->DbE->NullValue : QStringLiteral("_@NULL");
}

}   // namespace

// Creates the editors and the empty defects tab. PrzypiszKontrolki later binds the editors to
// columns, AfterCreate gives the pickers their views, and RamkiZalezne puts the list on the tab.
TfrKjkEdc::TfrKjkEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TfrDokumentyEdc(indeks, edycja, id, wartosci, params, LogCommon::DokumentSystemowy(QStringLiteral("KJK")),
                      IDX("MI_KJK"), owner)
{
    setObjectName(QStringLiteral("frKjkEdc"));
    edFk_Epr = wskazanie("edFk_Epr");
    edFk_Uzt = wskazanie("edFk_Uzt");
    edFk_Prt = wskazanie("edFk_Prt");
    edFk_Zprpz = wskazanie("edFk_Zprpz");
    dtData_Kontroli = v::Edytor<w::DateEdit>(QStringLiteral("dtData_Kontroli"), w::EditKind::Date);
    rgWynik =
        v::Edytor<w::RadioGroupEdit>(QStringLiteral("rgWynik"), w::EditKind::RadioGroup, [](w::EditProperties &p) {
            // The choice values are what the WYNIK binding works with: 0 is negative and 1
            // positive, and PrzypiszKontrolki passes the same 1 to the binding.
            p.choices.push_back({0, QStringLiteral("Negatywny"), -1});
            p.choices.push_back({1, QStringLiteral("Pozytywny"), -1});
            p.extra[QStringLiteral("Columns")] = QStringLiteral("2");
            p.extra[QStringLiteral("Caption")] = QStringLiteral(" Wynik kontroli ");
        });

    auto *pola = new w::LayoutGroup(QStringLiteral("lcgKontrola"), w::LayoutGroup::Vertical);
    v::Pozycja(pola, QStringLiteral("Fk_Prt"), QStringLiteral("Numer partii"), edFk_Prt);
    v::Pozycja(pola, QStringLiteral("Data_Kontroli"), QStringLiteral("Data kontroli"), dtData_Kontroli);
    // The stage, inspector, serial number and result are hidden but still created, because
    // PrzypiszKontrolki binds their editors and WczytajWartosci works on their keys.
    v::Pozycja(pola, QStringLiteral("Fk_Epr"), QStringLiteral("Etap"), edFk_Epr)->hide();
    v::Pozycja(pola, QStringLiteral("Fk_Uzt"), QStringLiteral("Kontroler"), edFk_Uzt)->hide();
    v::Pozycja(pola, QStringLiteral("Fk_Zprpz"), QStringLiteral("Numer seryjny"), edFk_Zprpz)->hide();
    auto *wynik = v::Pozycja(pola, QStringLiteral("Wynik"), QStringLiteral(" "), rgWynik);
    wynik->setCaptionVisible(false);
    wynik->hide();
    lcgMainHeaderControls->addItem(pola);

    lcgDetails = new w::LayoutGroup(QStringLiteral("lcgDetails"), w::LayoutGroup::Tabbed);
    // The item starts without content; if no defects list is registered, the tab stays empty.
    lcgDetails->addItem(new w::LayoutItem(kWyniki, QStringLiteral("Wyniki kontroli")));
    lcgMainControls->addItem(lcgDetails, 1);
    tytul();
}

// Called at the end of the constructor and again from AfterCreate, so the wording for editing or a
// new control is kept in one place.
void TfrKjkEdc::tytul()
{
    mfg::Tytul(*this, TrybEdycji ? " · EDYCJA KONTROLI JAKOŚCI · " : " · KONTROLA JAKOŚCI · ");
}

TfrKjkEdc::~TfrKjkEdc() = default;

// Must run before AfterCreate, which uses the four pickers created here without checking them for
// null.
void TfrKjkEdc::PrzypiszKontrolki()
{
    const QString opis = mfg::kEtykietaOpisu;
    m_etap = new TvynEditId2(edFk_Epr, QStringLiteral("0"));
    // The inspector's picker is bound with the ID of the program's current user, or with an empty
    // text when there is no AppData.
    const QString uzytkownik = AppData ? AppLog::vynValue(&AppData->Uzytkownik(), QStringLiteral("ID")) : QString();
    m_kontroler = new TvynEditId2(edFk_Uzt, uzytkownik);
    m_partia = new TvynEditId2(edFk_Prt, QStringLiteral("0"));
    m_pozycja = new TvynEditId2(edFk_Zprpz, QStringLiteral("0"));
    // The program's own date is preferred to the computer's clock, which serves only when AppData
    // is missing.
    const QDateTime dzis = AppData ? AppData->Data : QDateTime::currentDateTime();
    TvynDbControlLinks2 m;
    // The shared fields are entered first, so an assignment below to the same key takes the place
    // of the shared one.
    PrzypiszKontrolkiWspolne(m);
    m[QStringLiteral("FK_EPR")] = {m_etap, opis, 10, false};
    m[QStringLiteral("FK_UZT")] = {m_kontroler, opis, 10, false};
    m[QStringLiteral("DATA_KONTROLI")] = {new TvynDbControl2(dtData_Kontroli, nullMarker(), dzis), opis, -1, true};
    m[QStringLiteral("UWAGI")] = {new TvynDbControl2(meUwagi, QString(), 0), QStringLiteral("Uwagi"), 500, true};
    m[QStringLiteral("WYNIK")] = {new TvynDbControl2(rgWynik, 1), QStringLiteral("Wynik"), 10, true};
    m[QStringLiteral("FK_PRT")] = {m_partia, QStringLiteral("opis."), 10, false};
    m[QStringLiteral("FK_ZPRPZ")] = {m_pozycja, QStringLiteral("opis.."), 10, false};
    m[QStringLiteral("NOWY")] = {new TvynDbQCheckBox2(ckNowy, true), opis, 10, true};
    RejestrujKontrolki(&m);
}

void TfrKjkEdc::AfterCreate()
{
    // The views let the pickers show a code, batch number or serial number in place of the bare
    // key. They are set before the base's AfterCreate; without AppIF the pickers keep no view.
    if (AppIF) {
        m_etap->SetView(AppIF->Tables.Val(IDX("MI_EPR")), QStringLiteral("KOD"), QString());
        m_kontroler->SetView(AppIF->Tables.Val(IDX("MI_UZT")), QStringLiteral("KOD"), QString());
        m_partia->SetView(AppIF->Tables.Val(IDX("MI_PRT")), QStringLiteral("NUMER_PARTII"), QString());
        m_pozycja->SetView(AppIF->Views.Val(IDX("MI_ZPRPZ")), QStringLiteral("NUMER_SERYJNY"), QString());
    }
    TfrDokumentyEdc::AfterCreate();
    tytul();   // the base names the document kind; this form keeps its own title
}

void TfrKjkEdc::UstawKontrolki()
{
    UstawKontrolkiWspolne();
}

void TfrKjkEdc::RamkiZalezne()
{
    // Created before the check below, so the tab manager exists even when no list is registered.
    // Zatwierdz still tests it, because it may be called without this method having run.
    Zakladki = std::make_unique<TvynZakladki>(lcgDetails);
    const int wpisy = IDX("MI_W2K");
    if (!AppIF || !AppIF->ListFrames.Exs(wpisy))
        return;
    // Limits the list to the entries whose FK_KJK equals this control's key. With PkValue 12 only
    // the defects of control 12 are listed.
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_KJK")},
                    {QStringLiteral("_@FK_VALUE"), PkValue},
                    {QStringLiteral("_@TRANSACTION"), QStringLiteral("1")}};
    // A frame of another type, or none, makes the cast null; nothing is then registered on the
    // tab.
    if (auto *l = qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(wpisy, wpisy, wpisy, &params, this)))
        Zakladki->Rejestruj(l, findChild<w::LayoutItem *>(kWyniki));
}

// The focus is moved only if it lies inside the defects list; otherwise it is left where it was.
// The move comes before the base call, so the cell's value is in place when the base starts to
// save.
int TfrKjkEdc::Zatwierdz()
{
    // An editor open in the defects grid commits its value when it loses the focus.
    if (TxfmListaZalezna *l = Zakladki ? Zakladki->Lista(findChild<w::LayoutItem *>(kWyniki)) : nullptr;
        l && l->isAncestorOf(focusWidget()))
        setFocus();
    return TfrDokumentyEdc::Zatwierdz();
}

void TfrKjkEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    // Calls TxfrEdycja directly, past the document base, whose shared values are added by the
    // separate call that follows.
    TxfrEdycja::WczytajWartosci(wartosci);
    WczytajWartosciWspolne(*wartosci);
    // Inside this method w is the value map and hides the namespace alias of the same name.
    TMapa &w = *wartosci;
    w[QStringLiteral("UZT_ID")] = AppLog::vynValue(wartosci, QStringLiteral("FK_UZT"));
    // A missing key and "0" both read as 0 and become NULL, while "17" stays as it is. Without
    // this an unset subject would be written as key 0.
    for (const char *klucz : {"FK_EPR", "FK_PRT", "FK_ZPRPZ"})
        if (AppLog::vynIntValue(wartosci, QLatin1String(klucz), 0) < 1)
            w[QLatin1String(klucz)] = nullMarker();
    // Set after the values are gathered, so it replaces whatever the bound box ckNowy supplied.
    w[QStringLiteral("NOWY")] = QStringLiteral("0");
}

#include "moc_ufrKjkEdc.cpp"
