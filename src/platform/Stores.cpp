/*
 * Keeps the named stores in memory and carries them to and from the host's storage. Opening a
 * store reads its text, or its backup when that text does not parse to a dictionary. A flush only
 * turns the contents into text and queues the store; the queue goes to the disk when the run's
 * settled signal next fires.
 */
#include "platform/Stores.h"

#include <algorithm>

#include "platform/Format.h"
#include "platform/GameRun.h"

namespace marrowick {
namespace {

std::optional<StoreValue> ParseStore(const std::optional<std::string>& text) {
    auto contents = text ? StoreValue::Parse(*text) : std::nullopt;
    return contents && contents->AsDictionary() ? contents : std::nullopt;
}

}  // namespace

Stores::Stores() {
    GameRun::Current().settled.Connect(*this, [this] {
        if (std::exchange(m_writeDue, false)) WriteSnapshots();
    });
}

Store& Stores::Open(std::string_view name) {
    for (Store& store : m_stores) {
        if (store.m_name == name) return store;
    }
    // The list never moves its elements, so the references handed out and the pointers in
    // m_flushed hold while more stores are opened.
    Store& store = m_stores.emplace_back();
    store.m_name = name;
    Read(store);
    return store;
}

void Stores::Read(Store& store) {
    const Host& host = CurrentHost();
    const auto text = host.storage.Read(store.m_name);
    if (auto contents = ParseStore(text)) {
        store.m_contents = std::move(*contents);
        store.m_written = *text;
        return;
    }

    // A backup without its store is what a run leaves that was killed in the middle of this very recovery.
    const auto backupText = host.storage.ReadBackup(store.m_name);
    auto backup = ParseStore(backupText);
    if (!text && !backup) return;

    const std::string fate = text ? "is unreadable and was kept as " + host.storage.SetAside(store.m_name) : "is gone";
    host.device.Log(Format("The save {} {}; using {}", store.m_name, fate, backup ? "its backup" : "the defaults"));
    if (backup) {
        store.m_contents = std::move(*backup);
        if (host.storage.Write(store.m_name, *backupText)) store.m_written = *backupText;
    }
}

void Stores::Flush(Store& store) {
    store.m_snapshot = store.m_contents.ToJson();
    // Behind those flushed before it, also if it was waiting already.
    std::erase(m_flushed, &store);
    m_flushed.push_back(&store);
    m_writeDue = true;
    ++m_flushCount;
}

void Stores::WriteSnapshots() {
    const Host& host = CurrentHost();
    for (Store* store : m_flushed) {
        // A store whose text equals what was last written or read costs no write.
        if (store->m_snapshot == store->m_written) continue;
        if (!host.storage.Write(store->m_name, store->m_snapshot)) {
            if (!std::exchange(m_failureReported, true)) {
                host.device.Log(Format("The save {} could not be written; the last one is kept", store->m_name));
            }
            // The whole queue stays, and on the next attempt the stores already written match
            // m_written and are passed over. m_writeDue is false by now, so only another flush
            // brings that attempt.
            return;
        }
        store->m_written = store->m_snapshot;
    }
    m_flushed.clear();
    m_failureReported = false;
}

}  // namespace marrowick
