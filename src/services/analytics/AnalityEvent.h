#pragma once

#include "backend/Analytics.h"
#include "core/Game.h"
#include "engine/storage/Settings.h"
#include "services/login/VantorServiceInicilicerLogin.h"

namespace zibbo {

/// An event whose parameters are the fields of a record. Enumerations go as numbers; lists and records are left out.
template <class T>
struct AnalityEvent : backend::CustomEvent {
    AnalityEvent(std::string eventName, const T& data, bool sendVantorPlayerID)
        : CustomEvent{std::move(eventName), Value::Map()} {
        SetParameter(data, sendVantorPlayerID);
    }

    void SetParameter(const T& data, bool sendVantorPlayerID) {
        if (sendVantorPlayerID) {
            parameters.Set("vantorPlayerID", Settings::GetString(VantorServiceInicilicerLogin::PLAYER_ID));
        }
        const Value record = ToValue(data, Format::GeneralJson);
        for (const auto& [key, value] : record.Members()) {
            if (!value.IsList() && !value.IsMap()) {
                parameters.Set(key, value);
            }
        }
    }
};

}  // namespace zibbo
