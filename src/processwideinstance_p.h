// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef LUMORANA_PROCESSWIDEINSTANCE_P_H
#define LUMORANA_PROCESSWIDEINSTANCE_P_H

namespace Lumorana
{
// Holds a process-wide object created on first use and deletes it when its library is unloaded;
// afterwards it hands out null instead of building a new one during static destruction.
template<typename T>
class ProcessWideInstance
{
public:
    ~ProcessWideInstance()
    {
        delete m_instance;
        m_instance = nullptr;
        m_destroyed = true;
    }

    template<typename Create>
    T *get(Create create)
    {
        if (!m_instance && !m_destroyed) {
            m_instance = create();
        }
        return m_instance;
    }

private:
    T *m_instance = nullptr;
    bool m_destroyed = false;
};
}

#endif
