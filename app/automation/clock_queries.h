#pragma once
// The queries the day clock answers: its hour and its ten-minute count.
namespace gb::app {

class QueryRegistry;
void add_clock_queries(QueryRegistry& registry);

}  // namespace gb::app
