#pragma once
// The queries the field answers: gold, the island last entered and the hero's mode.
namespace gb::app {

class QueryRegistry;
void add_field_queries(QueryRegistry& registry);

}  // namespace gb::app
