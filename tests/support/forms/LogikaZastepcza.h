// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stand-ins for the frames of a plug-in this program does not load: a bare logic object of the
// identifier, registered as the plug-in registers its own (a list of that identifier asks for it),
// and a plain dependent list with it. Each puts back what the identifier held when it goes.

#include "uAppInterface.h"
#include "uLog.h"
#include "uvynOtwieracze.h"
#include "uxfmListaZalezna.h"

namespace vyn::test {

class LogikaZastepcza
{
public:
    explicit LogikaZastepcza(int n) : m_n(n), m_stara(AppIF->Logs.Val(n)), m_logika(n)
    {
        AppIF->Logs.InsOvr(n, &m_logika);
    }
    ~LogikaZastepcza() { AppIF->Logs.InsOvr(m_n, m_stara); }
    LogikaZastepcza(const LogikaZastepcza &) = delete;
    LogikaZastepcza &operator=(const LogikaZastepcza &) = delete;

private:
    int m_n;
    TLog *m_stara;
    TLog m_logika;
};

class ZaleznaZastepcza
{
public:
    explicit ZaleznaZastepcza(int n) : m_n(n), m_ramka(AppIF->ListFrames.Val(n)), m_logika(n)
    {
        AppIF->ListFrames.InsOvr(n, &UtworzRamke<TxfmListaZalezna>);
    }
    ~ZaleznaZastepcza() { AppIF->ListFrames.InsOvr(m_n, m_ramka); }
    ZaleznaZastepcza(const ZaleznaZastepcza &) = delete;
    ZaleznaZastepcza &operator=(const ZaleznaZastepcza &) = delete;

private:
    int m_n;
    TListFrameCreator m_ramka;
    LogikaZastepcza m_logika;
};

}   // namespace vyn::test
