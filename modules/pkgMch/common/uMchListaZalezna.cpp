// SPDX-License-Identifier: GPL-3.0-or-later
#include "uMchListaZalezna.h"

#include "DictionaryBuild.h"
#include "GridControl.h"
#include "uxfmSumyListy.h"
#include "GridTableView.h"
#include "RepositoryDelegate.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uvynRefreshData.h"
#include "uvynView.h"

#include <QAction>
#include <QLabel>
#include <QToolButton>

namespace {

// The view (or table) of the record of the view's name with the extra column described as an
// integer; null when no record has the name.
std::unique_ptr<TvynView> widokZKolumna(const TvynView &widok, const QString &kolumna)
{
    // Takes the first view or table record with the view's name, copies its column map, adds the
    // column and builds a new view from it. Name, primary key and both back-end handles are
    // carried over, so only the field descriptions differ.
    for (const std::span<const vyn::dict::Record> plik : vyn::dict::allRecords())
        for (const vyn::dict::Record &r : plik) {
            // Procedures are passed over even when their name matches.
            if (r.kind == vyn::dict::RecordKind::Procedure || widok.getName() != QLatin1String(r.name))
                continue;
            TvynFieldMap pola = vyn::dict::fieldMap(r.columns);
            // try_emplace leaves a column the record already describes as it is.
            pola.try_emplace(kolumna, TvynDbFieldDescription(vynSqlGlobal::dbfInteger, false, false, QString()));
            return std::make_unique<TvynView>(widok.getName(), pola, widok.getPrimaryKey(), widok.getDbE(),
                                              widok.getDbT());
        }
    return nullptr;
}

constexpr TKolumnaListy kPowiazane[] = {
    {"MSZ_KOD"},          {"MSZ_NAZWA"},     {"MSZ_NUMER_INW"}, {"MSZ_NUMER_FABRYCZNY"}, {"MSZ_DATA_WYCOFANIA"},
    {"MSZ_KOD_KRESKOWY"}, {"MSZ_OPIS", 300},
};

}   // namespace

// The span only points at the array, which has static storage and so stays valid for every list
// that uses it.
const std::span<const TKolumnaListy> kKolumnyPowiazanychObiektow = kPowiazane;

TfmMchListaZalezna::TfmMchListaZalezna(const TOpisListy &opis, int logIndex, int sqlIndex, TAppMapa *params,
                                       QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj(opis);
}

TfmMchListaZalezna::TfmMchListaZalezna(const TOpisListy &opis, TvynMap<QString> params, TvynMap<QObject *> objects,
                                       QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj(opis);
}

// Defined here, where uvynView.h makes TvynView a complete type for the unique_ptr to delete.
TfmMchListaZalezna::~TfmMchListaZalezna() = default;

void TfmMchListaZalezna::zbuduj(const TOpisListy &opis)
{
    setObjectName(QLatin1String(opis.nazwa));
    // Only the pointer is kept, so the flag's text must outlive the form, as a string literal
    // does. The rest of the description is used up within this method.
    m_flaga = opis.flaga;
    cxgrMain->show();
    DodajKolumne("ID", 80, false, false);
    bool edytory = false;
    for (const TKolumnaListy &k : opis.kolumny) {
        DodajKolumne(k.pole, k.szerokosc, k.widoczna, true, k.edytor);
        edytory = edytory || k.edytor;
    }
    // The repository is applied once, after all columns exist, and only if at least one of them
    // names an editor.
    if (edytory)
        vyn::widgets::applyRepository(*tvMain, TAppRepozytoria::cxerMain());
    if (opis.stopka)
        StopkaListy(*tvMain, opis.stopka);
    UkryjPrzyciskiListy(*this, opis.ukryte);
    if (opis.bezFiltra)
        laFilter->clear();
}

void TfmMchListaZalezna::AfterCreate()
{
    // The condition goes in before the base AfterCreate, so it is already in place for whatever
    // that step does with the list's data.
    if (m_flaga)
        rdMain->Conditions.insert(
            {QLatin1String(m_flaga),
             TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("1"), QString(), false, false)});
    TxfmListaZalezna::AfterCreate();
}

void TfmMchListaZalezna::Refresh(int id)
{
    // The view is known once the list is prepared; the flag's view reads in its place.
    if (m_flaga && View && rdMain->getView() == View) {
        // The extended view is cached and rebuilt only when the list's view has another name. This
        // runs only while rdMain still reads View, so replacing the old object does not take away
        // the one rdMain is using.
        if (!m_widokFlagi || m_widokFlagi->getName() != View->getName())
            m_widokFlagi = widokZKolumna(*View, QLatin1String(m_flaga));
        // When no record has the name, rdMain goes on reading the list's own view. Otherwise it
        // gets a plain pointer, and m_widokFlagi stays the owner.
        if (m_widokFlagi)
            rdMain->SetView(m_widokFlagi.get());
    }
    TxfmListaZalezna::Refresh(id);
}

int TfmMchListaZalezna::KluczMastera() const
{
    bool liczba = false;
    // Surrounding spaces are tolerated: " 42 " gives 42, while "12a" gives 0.
    const int klucz = MasterValue().trimmed().toInt(&liczba);
    return liczba ? klucz : 0;
}

int TfmMchListaZalezna::DodajDoMastera(const QString &pole, TAppMapa *values, TAppMapa *params)
{
    const int master = KluczMastera();
    // Keys start at 1 here, so 0 from KluczMastera and negative numbers both stop the add.
    if (master < 1 || !LogicObject)
        return 0;
    TAppMapa wlasne;
    // Without a map from the caller a local one carries the key. With one, the caller's own map is
    // extended and still holds the key afterwards.
    TAppMapa *wartosci = values ? values : &wlasne;
    wartosci->try_emplace(pole, QString::number(master));
    const int wynik = LogicObject->Dodaj(params, wartosci, this);
    // The list is reread only after a successful add; any other result is passed back unchanged.
    if (wynik > 0)
        Refresh(0);
    return wynik;
}

void UkryjPrzyciskiListy(TxfmListaBazowa &lista, unsigned przyciski)
{
    // Ties each flag to its button and its menu item, so the two disappear together. pbEdytuj |
    // pbKlonuj is 6, which matches the entries for 2 and 4. A flag that is not set leaves its pair
    // untouched; nothing is shown again here. A new button needs its own bit in TPrzyciskListy and
    // a row in this table.
    const struct
    {
        TPrzyciskListy flaga;
        QToolButton *przycisk;
        QAction *pozycja;
    } wszystkie[] = {{pbDodaj, lista.sbDodaj, lista.miDodajRekord},
                     {pbEdytuj, lista.sbEdytuj, lista.miEdytujRekord},
                     {pbKlonuj, lista.sbKlonuj, lista.miKlonujRekord},
                     {pbUsun, lista.sbUsun, lista.miUsunRekord}};
    for (const auto &p : wszystkie)
        if (przyciski & p.flaga) {
            p.przycisk->hide();
            p.pozycja->setVisible(false);
        }
}

#include "moc_uMchListaZalezna.cpp"
