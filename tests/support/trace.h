/*
 * Appends a "label:Hook" line to a list the test owns for each callback it overrides, so
 * components that share one Trace show the order in which they ran relative to each other. The
 * three update callbacks stay silent until trace_updates is set, which keeps frames from flooding
 * the list.
 */
#pragma once
// A component that records its callbacks as "name:Hook" lines, so ordering rules
// become one-line expectations.
#include <string>
#include <vector>

#include "engine/engine.h"

namespace gb::test {

using Trace = std::vector<std::string>;

class TraceComponent : public Component {
public:
    TraceComponent(Trace& trace, std::string label)
        : Component("TraceComponent"), trace_(trace), label_(std::move(label)) {
        // With the label "A", calling this bound method records "A:Ping".
        bind_method("Ping", [this] { record("Ping"); });
    }
    void Awake() override { record("Awake"); }
    void OnEnable() override { record("OnEnable"); }
    void OnDisable() override { record("OnDisable"); }
    void Start() override { record("Start"); }
    void Update() override {
        if (trace_updates) record("Update");
    }
    void FixedUpdate() override {
        if (trace_updates) record("FixedUpdate");
    }
    void LateUpdate() override {
        if (trace_updates) record("LateUpdate");
    }
    void OnDestroy() override { record("OnDestroy"); }
    void OnTriggerEnter2D(Collider2D&) override { record("TriggerEnter"); }
    void OnTriggerStay2D(Collider2D&) override { record("TriggerStay"); }
    void OnTriggerExit2D(Collider2D&) override { record("TriggerExit"); }

    void record(const std::string& what) { trace_.push_back(label_ + ":" + what); }
    bool trace_updates = false;

private:
    // Held by reference, so the list must outlive the component, whose OnDestroy still writes to
    // it.
    Trace& trace_;
    std::string label_;
};

}  // namespace gb::test
