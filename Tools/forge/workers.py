"""Runs calls side by side, each in a fresh process.

A pool would not do: it forks from one thread while another may be importing, which can hang the new worker.
"""

import multiprocessing
from multiprocessing.connection import wait

from .registry import SourceError

_FORK = multiprocessing.get_context("fork")


def _work(sender, function, arguments):
    try:
        sender.send(function(*arguments))
    except SourceError as error:
        sender.send(error)


def in_parallel(function, calls, jobs):
    """The result for each tuple of arguments in `calls`. Raises one SourceError that lists every failure."""
    waiting, running, results = list(enumerate(calls))[::-1], {}, [None] * len(calls)
    while waiting or running:
        while waiting and len(running) < jobs:
            index, arguments = waiting.pop()
            receiver, sender = _FORK.Pipe(duplex=False)
            process = _FORK.Process(target=_work, args=(sender, function, arguments))
            process.start()
            sender.close()
            running[receiver] = (index, process)
        for receiver in wait(list(running)):
            index, process = running.pop(receiver)
            try:
                results[index] = receiver.recv()
            except EOFError:
                results[index] = SourceError(f"{str(calls[index][0])[:200]}: its process died")
            receiver.close()
            process.join()
    faults = [str(result) for result in results if isinstance(result, SourceError)]
    if faults:
        raise SourceError("\n".join(dict.fromkeys(faults)))
    return results
