// SPDX-License-Identifier: GPL-3.0-or-later
#include "uClaimsPomoc.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppBrakFunkcji.h"
#include "uAppLog.h"
#include "ufrDokumentyEdc.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

#include <QLabel>
#include <QToolButton>

namespace claims {

int Liczba(const Mapa *wartosci, const char *kolumna)
{
    bool ok = false;
    const int liczba = AppLog::vynValue(wartosci, QLatin1String(kolumna)).trimmed().toInt(&ok);
    return ok ? liczba : 0;
}

int LiczbaRewersow(int raport)
{
    TvynTable *rewersy = vyn::views::Tabela(IDX("MI_RSP"));
    if (!rewersy || raport < 1)
        return 0;
    const Mapa warunek{{QStringLiteral("FK_RSP_RZG"), QString::number(raport)}};
    return rewersy->RecordCount(rewersy->MakeWhere(&warunek, QString()));
}

int KontrahentZgloszenia(int raport)
{
    TvynTable *zgloszenia = vyn::views::Tabela(IDX("MI_RZG"));
    QString kontrahent;
    if (zgloszenia && raport > 0)
        zgloszenia->SelectFieldPk(kontrahent, QStringLiteral("FK_RZG_KNT"), QString::number(raport));
    return kontrahent.toInt();
}

bool Pytanie(const QString &tekst)
{
    return AppIF && AppIF->Kom(tekst, vynKmn::kmnZapytanie, 0) == vynKmn::odpTak;
}

}   // namespace claims

namespace claims {

void Drukuj(const char *wydruk, const char *encja, const char *tytul, int id, QWidget *owner)
{
    if (id < 1 || !AppIF)
        return;
    const TPrintOpener druk = AppIF->Prints.Val(AppIF->IConst(QLatin1String(wydruk)));
    if (!druk) {
        FunkcjaNiedostepna(QStringLiteral("[claims] wydruk %1").arg(QLatin1String(wydruk)));
        return;
    }
    TAppMapa params;
    druk(id, AppIF->IConst(QLatin1String(encja)), QString::fromUtf8(tytul), owner, &params, nullptr);
}

}   // namespace claims

namespace claims {

void TytulINumeracja(TfrDokumentyEdc &forma, const char *nowy, const char *edycja)
{
    forma.stxTytul->setText(QString::fromUtf8(forma.Nowy ? nowy : edycja)
                            + AppLog::vynValue(&forma.Rodzaj, QStringLiteral("SYGNATURA")) + QStringLiteral(" ( ")
                            + AppLog::vynValue(&forma.Rodzaj, QStringLiteral("NAZWA")) + QStringLiteral(" ) · "));
    forma.stxTytul->adjustSize();
    forma.sbAutonumerowanie->setEnabled(forma.Nowy);
    forma.sbAutonumerowanie->setChecked(forma.Nowy);
}

}   // namespace claims
