#pragma once
// The queries every scene answers: the save store, the scene, texts, objects, windows,
// time and sound.
namespace gb::app {

class QueryRegistry;
void add_generic_queries(QueryRegistry& registry);

}  // namespace gb::app
