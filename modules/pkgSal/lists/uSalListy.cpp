// SPDX-License-Identifier: GPL-3.0-or-later
#include "uSalListy.h"

#include "ImageList.h"
#include "uAppRepozytoria.h"
#include "uLogCommon.h"
#include "uvynInterface.h"
#include "uvynRefreshData.h"
#include "uvynSystemLog.h"
#include "uvynZakladki.h"
#include "uxfmLista.h"
#include "uxfmListaZalezna.h"

#include <QStringList>
#include <QTabWidget>

namespace sal {

// Presence alone decides: a key the caller set to an empty text counts as set and keeps that
// value. A list with no parameter map at all receives every key.
void UzupelnijKlucze(TxfmListaBazowa &lista, std::initializer_list<std::pair<const char *, QString>> klucze)
{
    for (const auto &[klucz, wartosc] : klucze)
        if (!lista.Params || lista.Params->count(QLatin1String(klucz)) == 0)
            lista.SetParam(QLatin1String(klucz), wartosc);
}

// Without a refresh object the condition is dropped silently, so callers need rdMain to exist by
// the time they call this.
void WarunekStaly(TxfmListaBazowa &lista, const char *pole, vynSqlGlobal::vynWhereOperators op, const QString &wartosc)
{
    if (lista.rdMain)
        lista.rdMain->Conditions.insert(
            {QLatin1String(pole), TvynDbWhereConditions(op, wartosc, QString(), false, false)});
}

void WarunkiObrotu(TxfmListaBazowa &lista)
{
    const QString zero = QStringLiteral("0");
    WarunekStaly(lista, "DPW_ID", vynSqlGlobal::woEqual, zero);
    if (!LogCommon::Uprawnienie(QStringLiteral("UPR_SPR_WSZ"), QStringLiteral("UPRAWNIENIA_MODULY")))
        WarunekStaly(lista, "DKM_NIEOBROTOWY", vynSqlGlobal::woEqual, zero);
}

// Needs the detail pages to exist already, since each frame is created on its page and registered
// under that page's index.
void Zakladki(TxfmLista &lista, const std::vector<Zakladka> &zakladki)
{
    // An existing tab set is kept, so a second call adds to it rather than replacing it.
    if (!lista.Zakladki)
        lista.Zakladki = std::make_unique<TvynZakladki>(lista.pcDetails);
    if (!AppIF)
        return;
    for (const Zakladka &z : zakladki) {
        if (!z.strona)
            continue;
        // Tells the frame which field of its own view points to the master. For the shipments page
        // of the sales list that is FK_DEW, matched with the master's ID.
        TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QLatin1String(z.pole)}};
        const int logika = z.logika ? AppIF->IConst(QLatin1String(z.logika)) : -1;
        TvynFrame *ramka = AppIF->fmLista(AppIF->IConst(QLatin1String(z.ramka)), logika,
                                          AppIF->IConst(QLatin1String(z.widok)), &parametry, z.strona);
        // The cast gives null for a frame of another type. That frame still exists on its page but
        // is not tied to the master record.
        if (auto *zalezna = qobject_cast<TxfmListaZalezna *>(ramka))
            lista.Zakladki->Rejestruj(lista.dsMain.get(), zalezna, LogCommon::GetTabIndex(lista.pcDetails, z.strona),
                                      QStringLiteral("ID"));
    }
}

// The name given here is the one a column refers to as its editor, so the two texts have to agree.
std::shared_ptr<vyn::widgets::EditItem> Stany(const char *nazwa, std::vector<vyn::widgets::EditChoice> stany,
                                              bool obrazekTylko)
{
    namespace w = vyn::widgets;
    auto e = std::make_shared<w::EditItem>(QLatin1String(nazwa), w::EditKind::ImageComboBox);
    e->setImages(TAppRepozytoria::ListaObrazow(QStringLiteral("ilActions16")));
    // The choices are moved out of `stany` inside the callback, so they can be handed over only
    // once; a second run would find the vector empty.
    e->changeProperties([&](w::EditProperties &p) {
        p.readOnly = true;
        p.picturesOnly = obrazekTylko;
        p.alignment = obrazekTylko ? Qt::AlignHCenter | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter;
        p.choices = std::move(stany);
    });
    return e;
}

}   // namespace sal
